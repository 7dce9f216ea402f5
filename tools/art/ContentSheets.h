#pragma once

#include <string>
#include <vector>

#include "ArtSource.h"
#include "SpriteSheet.h"

namespace orv::art {

// One sheet of the game's art and the pack it travels in; it is staged as <pack>/sprites/<sheet name>.png.
struct PackSheet {
  std::string pack;
  SpriteSheet sheet;
};

// Every sheet of the game, drawn from the sources. Throws std::runtime_error when a source is missing or
// wrong.
std::vector<PackSheet> BuildContentSheets(const ArtSource& source);

struct BoxStyle;

// An icon grid outlined in the interface's dark colour and enlarged `scale` times.
Canvas Icon(const ArtSource& source, const std::string& grid, const std::string& palette, int scale);
// The box style of an interface colour role (face, light rim, lip).
BoxStyle BoxStyleOf(const ArtSource& source, const std::string& role, int radius, int lip);

// Sheet builders, one per subject (each in its own file).
void AddTanks(SpriteSheet& sheet, const ArtSource& source);
void AddTiles(SpriteSheet& sheet, const ArtSource& source);
void AddHeadquarters(SpriteSheet& sheet, const ArtSource& source);
void AddPickups(SpriteSheet& sheet, const ArtSource& source);
void AddEffects(SpriteSheet& sheet, const ArtSource& source);
void AddHud(SpriteSheet& sheet, const ArtSource& source);
void AddInterface(SpriteSheet& sheet, const ArtSource& source);
void AddMenu(SpriteSheet& sheet, const ArtSource& source);
void AddEditor(SpriteSheet& sheet, const ArtSource& source);
void AddBackgrounds(SpriteSheet& sheet, const ArtSource& source);

}  // namespace orv::art
