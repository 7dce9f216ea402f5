#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "MapPainter.h"
#include "StagedSprites.h"
#include "TerrainGrid.h"

namespace orv::maptools {
namespace {

namespace fs = std::filesystem;

// The sheets this build staged; ctest names the build folder, run by hand the binary sits in its tests/
// folder.
const StagedSprites& Sprites() {
  static const StagedSprites sprites = [] {
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    const fs::path folder =
        build ? fs::path(build) : fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return StagedSprites::Load(folder / "content-stage", MapPainter::Sheets());
  }();
  return sprites;
}

// True when the picture shows the sprite's pixels, opaque ones over black, with its top-left corner at (x,
// y).
bool Shows(const RgbaImage& picture, const std::string& name, int x, int y) {
  const Sprite& sprite = Sprites().Get(name);
  const RgbaImage& sheet = sprite.texture->pixels();
  for (int j = 0; j < sprite.rect.h; ++j) {
    for (int i = 0; i < sprite.rect.w; ++i) {
      const std::uint8_t* want = sheet.At(sprite.rect.x + i, sprite.rect.y + j);
      const std::uint8_t* got = picture.At(x + i, y + j);
      if (want[3] == 255 && (want[0] != got[0] || want[1] != got[1] || want[2] != got[2])) return false;
    }
  }
  return true;
}

TEST(MapPainter, DrawsEachLayerOnItsCellsAndTheForestOverTheTanks) {
  mapgen::TerrainGrid grid;
  grid.Set(4, 0, mapgen::Terrain::Steel);    // the top row, between two spawns
  grid.Set(25, 5, mapgen::Terrain::Water);   // the right edge, sixth row
  grid.SetBrick(51, 51, true);               // the bottom-right brick cell
  grid.Set(8, 24, mapgen::Terrain::Forest);  // over the player's start
  MapPainter painter(Sprites());
  const RgbaImage picture = painter.Paint(grid.ToRecord());
  ASSERT_EQ(picture.width, MapPainter::kPictureSize);
  // The field starts inside a wall of one coarse cell (16 pixels).
  EXPECT_TRUE(Shows(picture, "tile_wall", 0, 0));
  EXPECT_TRUE(Shows(picture, "tile_steel", 16 + 4 * 16, 16));
  EXPECT_TRUE(Shows(picture, "tile_water_0", 16 + 25 * 16, 16 + 5 * 16));
  EXPECT_TRUE(Shows(picture, "tile_forest", 16 + 8 * 16, 16 + 24 * 16));
  EXPECT_FALSE(Shows(picture, "tile_background", 16 + 9 * 16, 16 + 25 * 16));  // the tank's other cells
  const bool brick = Shows(picture, "tile_brick_01", 16 + 51 * 8, 16 + 51 * 8) ||
                     Shows(picture, "tile_brick_02", 16 + 51 * 8, 16 + 51 * 8) ||
                     Shows(picture, "tile_brick_03", 16 + 51 * 8, 16 + 51 * 8) ||
                     Shows(picture, "tile_brick_04", 16 + 51 * 8, 16 + 51 * 8);
  EXPECT_TRUE(brick);
  // The headquarters' ring: its top-left brick cell (-4, -19) in the checker of the first two looks.
  EXPECT_TRUE(Shows(picture, "tile_brick_02", 16 + 22 * 8, 16 + 46 * 8));
  EXPECT_TRUE(Shows(picture, "tile_background", 16 + 5 * 16, 16 + 5 * 16));
}

TEST(MapPainter, HalvingAveragesEachSquareOfFour) {
  RgbaImage picture(2, 2);
  for (int i = 0; i < 4; ++i)
    picture.At(i % 2, i / 2)[0] = static_cast<std::uint8_t>(i * 60), picture.At(i % 2, i / 2)[3] = 255;
  const RgbaImage half = MapPainter::Halved(picture);
  ASSERT_EQ(half.width, 1);
  EXPECT_EQ(half.At(0, 0)[0], 90);
  EXPECT_EQ(half.At(0, 0)[3], 255);
}

}  // namespace
}  // namespace orv::maptools
