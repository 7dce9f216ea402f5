/*
 * Paints a map record as a picture of the whole battlefield, including the outer wall. Paint
 * decodes the record into layers and draws them in a fixed order, back to front, on the painter's
 * one off-screen renderer, then reads the pixels back. Terrain is placed by cell through Tile,
 * while the headquarters, fortresses, tank and spawn marks are placed by world position through
 * Centred. Both count from the same field corner, just inside the wall, so they line up.
 */
#include "MapPainter.h"

#include <stdexcept>

#include "battlefield/FieldGeometry.h"
#include "battlefield/MapLayers.h"
#include "battlefield/TILE_DATA.h"

namespace orv::maptools {
namespace {

using orv::FieldGeometry;
using orv::MapLayers;

constexpr int kCoarsePixels = 16;
constexpr int kBrickPixels = 8;
// The outer wall around the field.
constexpr int kBorder = 16;

// Picture pixel of a world point: the field spans world x -3.6 … 4.2 and y -3.0 … 4.8.
float PixelX(float x) {
  // A coarse cell is 0.3 world units and 16 pixels. The left edge -3.6 gives 16, just inside the
  // wall, and the right edge 4.2 gives 16 + 26 * 16 = 432, where the opposite wall starts.
  return kBorder + (x + 3.6f) / 0.3f * kCoarsePixels;
}
float PixelY(float y) {
  // World y grows upwards and picture y downwards, hence the subtraction from the top edge: 4.8
  // gives 16 and -3.0 gives 432.
  return kBorder + (4.8f - y) / 0.3f * kCoarsePixels;
}

}  // namespace

const std::vector<std::string>& MapPainter::Sheets() {
  static const std::vector<std::string> sheets = {"duplicate/tiles", "duplicate/tanks", "gameplay/battle"};
  return sheets;
}

MapPainter::MapPainter(const StagedSprites& sprites)
    : sprites_(sprites), renderer_(Renderer::CreateOffscreen(kPictureSize, kPictureSize)) {
  // Checked once here, so the drawing methods can use the renderer without a test.
  if (!renderer_) throw std::runtime_error("no off-screen renderer");
}

// Takes the top-left corner in picture pixels and stretches the sprite to a square of the given
// size.
void MapPainter::Tile(const std::string& sprite, int x, int y, int size) {
  SpriteDraw how;
  how.dest = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(size),
              static_cast<float>(size)};
  renderer_->Draw(sprites_.Get(sprite), how);
}

// Keeps the sprite at its own pixel size and puts its middle, not its corner, on the world point.
void MapPainter::Centred(const std::string& name, float worldX, float worldY) {
  const Sprite& sprite = sprites_.Get(name);
  const float w = static_cast<float>(sprite.rect.w), h = static_cast<float>(sprite.rect.h);
  SpriteDraw how;
  how.dest = {PixelX(worldX) - w / 2, PixelY(worldY) - h / 2, w, h};
  renderer_->Draw(sprite, how);
}

RgbaImage MapPainter::Paint(const GRIVClassicProperties& record) {
  renderer_->BeginFrame(Color::Black());
  for (int j = 0; j < 28; ++j) {
    for (int i = 0; i < 28; ++i) {
      // 28 tiles a side are the 26 field cells plus one wall tile at each end, 448 pixels in all.
      const bool edge = i == 0 || j == 0 || i == 27 || j == 27;
      Tile(edge ? "tile_wall" : "tile_background", i * kCoarsePixels, j * kCoarsePixels, kCoarsePixels);
    }
  }
  const MapLayers layers = MapLayers::Decode(record);
  auto coarse = [&](MapLayers::Layer layer, const std::string& sprite) {
    const CellBounds& b = MapLayers::BoundsOf(layer);
    for (int y = b.yMin; y <= b.yMax; ++y) {
      for (int x = b.xMin; x <= b.xMax; ++x) {
        if (layers.At(layer, x, y) == MapLayers::kEmpty) continue;
        // The layer's cell (xMin, yMax) goes to pixel (16, 16), so the bounds must start at the
        // field's top-left corner. The cell two to the right is at 16 + 2 * 16 = 48.
        Tile(sprite, kBorder + (x - b.xMin) * kCoarsePixels, kBorder + (b.yMax - y) * kCoarsePixels,
             kCoarsePixels);
      }
    }
  };
  auto bricks = [&](MapLayers::Layer layer) {
    static const std::string kLooks[4] = {"tile_brick_01", "tile_brick_02", "tile_brick_03", "tile_brick_04"};
    const CellBounds& b = MapLayers::BoundsOf(layer);
    for (int y = b.yMin; y <= b.yMax; ++y) {
      for (int x = b.xMin; x <= b.xMax; ++x) {
        // Turns the tile value into an index from 0 to 3. Empty cells and other tiles fall outside
        // that range and are skipped, which also guards the array below.
        const int look = layers.At(layer, x, y) - static_cast<int>(TILE_DATA::BRICK_01);
        if (look < 0 || look > 3) continue;
        Tile(kLooks[look], kBorder + (x - b.xMin) * kBrickPixels, kBorder + (b.yMax - y) * kBrickPixels,
             kBrickPixels);
      }
    }
  };
  coarse(MapLayers::Snow, "tile_snow");
  coarse(MapLayers::Water, "tile_water_0");
  coarse(MapLayers::Steel, "tile_steel");
  bricks(MapLayers::Brick);
  bricks(MapLayers::BrickEagle);

  const Vec2 headquarters = FieldGeometry::WorldCentre(FieldGeometry::kHeadquarters);
  Centred("eagle_life", headquarters.x, headquarters.y);
  // The two positions are read only when the record is marked as having fortresses. The barrel is
  // drawn after the base so that it lies on top.
  if (record.IsForterss) {
    for (Vec2 at : {record.PositionEnemyOne, record.PositionEnemyTwo}) {
      Centred("fortress_base", at.x, at.y);
      Centred("fortress_barrel", at.x, at.y);
    }
  }
  const Vec2 start = FieldGeometry::WorldCentre(FieldGeometry::kPlayerStart);
  Centred("tank_player_1_up_0", start.x, start.y);
  for (const Vec3& spawn : BattlefieldPlacement::kSpawnPoints) Centred("spawn_flash_2", spawn.x, spawn.y);
  // Forest comes last so that it covers the tank, the fortresses and the spawn marks; drawn with
  // the other terrain it would lie beneath them.
  coarse(MapLayers::Forest, "tile_forest");
  renderer_->EndFrame();
  return renderer_->ReadPixels();
}

// Each new pixel is the mean of a 2 × 2 block, channel by channel and rounded down. With an odd
// width or height the last column or row is dropped, because the halved size rounds down.
RgbaImage MapPainter::Halved(const RgbaImage& picture) {
  RgbaImage half(picture.width / 2, picture.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int j = 0; j < 2; ++j) {
          for (int i = 0; i < 2; ++i) sum += picture.At(2 * x + i, 2 * y + j)[channel];
        }
        half.At(x, y)[channel] = static_cast<std::uint8_t>(sum / 4);
      }
    }
  }
  return half;
}

}  // namespace orv::maptools
