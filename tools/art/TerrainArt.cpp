/*
 * Adds the terrain tiles and the two headquarters pictures to a sheet, taking each from the art
 * source under the name it keeps as a sprite. Tiles are extruded because they are drawn side by
 * side; the headquarters pictures use the default options. Water is the one animated tile:
 * "tile_water" names an animation, and its sprites carry a frame number.
 */
#include <string>

#include "ContentSheets.h"

namespace orv::art {
namespace {

constexpr int kWaterFrames = 4;
constexpr float kWaterFps = 4;

SpriteSheet::Options Tile() {
  SpriteSheet::Options options;
  options.extrude = true;
  return options;
}

}  // namespace

// The ten tile kinds by their tile ids' names, plus the water shimmer frames.
void AddTiles(SpriteSheet& sheet, const ArtSource& source) {
  sheet.Add("tile_snow", source.Grid("tile_snow"), Tile());
  sheet.Add("tile_forest", source.Grid("tile_forest"), Tile());
  sheet.Add("tile_steel", source.Grid("tile_steel"), Tile());
  const Canvas water = source.Grid("tile_water");
  std::vector<std::string> frames;
  for (int frame = 0; frame < kWaterFrames; ++frame) {
    frames.push_back("tile_water_" + std::to_string(frame));
    // Each frame moves the picture a quarter of its width further. Multiplying before dividing
    // spreads the remainder: a width of 18 gives 0, 4, 9 and 13.
    sheet.Add(frames.back(), water.Shifted(frame * water.Width() / kWaterFrames, 0), Tile());
  }
  // Comes after the loop, as AddAnimation throws on a frame that is not yet a sprite. Four frames
  // at 4 per second loop once a second.
  sheet.AddAnimation("tile_water", frames, kWaterFps, true);
  for (const char* brick : {"tile_brick_01", "tile_brick_02", "tile_brick_03", "tile_brick_04"}) {
    sheet.Add(brick, source.Grid(brick), Tile());
  }
  sheet.Add("tile_background", source.Grid("tile_background"), Tile());
  sheet.Add("tile_wall", source.Grid("tile_wall"), Tile());
}

void AddHeadquarters(SpriteSheet& sheet, const ArtSource& source) {
  sheet.Add("eagle_life", source.Grid("eagle_life"));
  sheet.Add("eagle_die", source.Grid("eagle_die"));
}

}  // namespace orv::art
