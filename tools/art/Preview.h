#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ContentSheets.h"

namespace orv::art {

// A battle as the player sees it, put together from the finished sheets: the chosen background theme over the
// view, the walled 13 × 13 field with every terrain, the headquarters in its brick ring, tanks of each colour
// and level (one under the forest), a power-up, a coin, an explosion, the shield and the spawn flash.
// Drawn at art scale on a 16:9 view of the battle camera's height.
Canvas DrawBattlePreview(const std::vector<PackSheet>& sheets, const std::string& background);
// The battle screen at a window height of 720 or 1080: the battle view scaled by the camera (nearest
// neighbour, as rendered) under the controls and status panel at the interface's scale. Labels use the pixel
// font where the game shows DejaVu text.
Canvas DrawBattleScreen(const std::vector<PackSheet>& sheets, int height);
// The stage selection of the menu at 1280 × 720: panel, stage cards open and chained, buttons and switches.
Canvas DrawMenuScreen(const std::vector<PackSheet>& sheets);
// Writes preview_battle_<theme>.png for each theme, preview_screen_battle_720.png, ..._1080.png and
// preview_screen_menu_720.png into the folder.
void WritePreviews(const std::vector<PackSheet>& sheets, const std::filesystem::path& folder);

}  // namespace orv::art
