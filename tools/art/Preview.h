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
// Writes <folder>/preview_battle_<background>.png for each of the four themes.
void WriteBattlePreviews(const std::vector<PackSheet>& sheets, const std::filesystem::path& folder);

}  // namespace orv::art
