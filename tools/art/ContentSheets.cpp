#include "ContentSheets.h"

namespace orv::art {
namespace {

// Battlefield art: 32 art pixels per 0.6-unit block.
constexpr double kFieldPixelsPerUnit = 53.3333;
// Interface art is drawn for the 1280 × 720 reference canvas; its pixels per unit only matter when a UI
// sprite is placed in the world, where one reference pixel then matches one battlefield art pixel.
constexpr double kUiPixelsPerUnit = kFieldPixelsPerUnit;

PackSheet Sheet(const char* pack, const char* name, double pixelsPerUnit, const ArtSource& source,
                void (*fill)(SpriteSheet&, const ArtSource&)) {
  PackSheet result{pack, SpriteSheet(name, pixelsPerUnit)};
  fill(result.sheet, source);
  return result;
}

void AddBattle(SpriteSheet& sheet, const ArtSource& source) {
  AddHeadquarters(sheet, source);
  AddPickups(sheet, source);
  AddEffects(sheet, source);
}

}  // namespace

std::vector<PackSheet> BuildContentSheets(const ArtSource& source) {
  std::vector<PackSheet> sheets;
  sheets.push_back(Sheet("duplicate", "tanks", kFieldPixelsPerUnit, source, AddTanks));
  sheets.push_back(Sheet("duplicate", "tiles", kFieldPixelsPerUnit, source, AddTiles));
  sheets.push_back(Sheet("duplicate", "ui", kUiPixelsPerUnit, source, AddInterface));
  sheets.push_back(Sheet("duplicate", "backgrounds", kFieldPixelsPerUnit, source, AddBackgrounds));
  sheets.push_back(Sheet("gameplay", "battle", kFieldPixelsPerUnit, source, AddBattle));
  sheets.push_back(Sheet("gameplay", "hud", kUiPixelsPerUnit, source, AddHud));
  sheets.push_back(Sheet("gamemenu", "menu", kUiPixelsPerUnit, source, AddMenu));
  sheets.push_back(Sheet("construction", "editor", kUiPixelsPerUnit, source, AddEditor));
  return sheets;
}

}  // namespace orv::art
