#include "Preview.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/codec/Png.h"

namespace orv::art {
namespace {

constexpr int kBlock = 32;
constexpr int kField = 13 * kBlock;
// Ten units of height at 53.33 art pixels per unit, 16:9.
constexpr int kViewHeight = 534;
constexpr int kViewWidth = 948;

// Blocks of the field, row 0 at the top: B brick, S steel, W water, F forest, I snow.
constexpr std::array<const char*, 13> kMap = {
    ".............", ".B.B.BSB.B.B.", ".B.B.B.B.B.B.", ".B.B.....B.B.", ".....B.B.....",
    "SS.FFF.BB.WWS", "...FFF....WW.", ".B.FFFB.B.B..", ".B.B.....B.B.", ".B.B.BBB.B.B.",
    "IIII.....IIII", ".B.B.....B.B.", ".............",
};

class Painter {
 public:
  Painter(const std::vector<PackSheet>& sheets, Canvas& canvas, int fieldX, int fieldY)
      : sheets_(sheets), canvas_(canvas), fieldX_(fieldX), fieldY_(fieldY) {}

  const Canvas& Sprite(const std::string& name) const {
    for (const PackSheet& entry : sheets_) {
      if (const SpriteSheet::Sprite* sprite = entry.sheet.Find(name)) return sprite->image;
    }
    throw std::runtime_error("preview: no sprite " + name);
  }
  // Draws a sprite centred on field pixel (x, y).
  void Centred(const std::string& name, int x, int y) {
    const Canvas& image = Sprite(name);
    canvas_.Draw(image, fieldX_ + x - image.Width() / 2, fieldY_ + y - image.Height() / 2);
  }
  void At(const std::string& name, int x, int y) { canvas_.Draw(Sprite(name), fieldX_ + x, fieldY_ + y); }
  // Fills the block at (column, row) with a coarse tile (2 × 2) or bricks (4 × 4, the editor's checker).
  void Block(char kind, int column, int row) {
    const int x = column * kBlock, y = row * kBlock;
    if (kind == 'B') {
      for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) At((i + j) % 2 ? "tile_brick_02" : "tile_brick_01", x + i * 8, y + j * 8);
      }
      return;
    }
    const char* tile = kind == 'S'   ? "tile_steel"
                       : kind == 'W' ? "tile_water_0"
                       : kind == 'F' ? "tile_forest"
                                     : "tile_snow";
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < 2; ++i) At(tile, x + i * 16, y + j * 16);
    }
  }

 private:
  const std::vector<PackSheet>& sheets_;
  Canvas& canvas_;
  int fieldX_;
  int fieldY_;
};

void DrawLayer(Painter& painter, const std::string& kinds) {
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 13; ++column) {
      if (kinds.find(kMap[row][column]) != std::string::npos) painter.Block(kMap[row][column], column, row);
    }
  }
}

}  // namespace

Canvas DrawBattlePreview(const std::vector<PackSheet>& sheets, const std::string& background) {
  Canvas canvas(kViewWidth, kViewHeight);
  const int fieldX = (kViewWidth - kField) / 2, fieldY = (kViewHeight - kField) / 2;
  Painter painter(sheets, canvas, fieldX, fieldY);
  const Canvas& theme = painter.Sprite(background);
  canvas.Draw(theme.Scaled(3), (kViewWidth - theme.Width() * 3) / 2, (kViewHeight - theme.Height() * 3) / 2);
  for (int i = -1; i <= 26; ++i) {
    for (int edge : {-1, 26}) {
      painter.At("tile_wall", i * 16, edge * 16);
      painter.At("tile_wall", edge * 16, i * 16);
    }
  }
  DrawLayer(painter, "IWSB");
  // The headquarters ring: brick cells x -4 … 3, y -24 … -19 around the eagle's block at the bottom middle.
  for (int by = -24; by <= -19; ++by) {
    for (int bx = -4; bx <= 3; ++bx) {
      if (bx >= -2 && bx <= 1 && by <= -21) continue;
      painter.At((bx + by) % 2 ? "tile_brick_02" : "tile_brick_01", (bx + 26) * 8, (27 - by) * 8 - 8);
    }
  }
  painter.At("eagle_life", 6 * kBlock, 12 * kBlock);
  painter.Centred("item_star", 8 * kBlock + 16, 11 * kBlock + 16);
  painter.Centred("gold_100", 2 * kBlock + 16, 12 * kBlock + 16);
  painter.Centred("tank_player_2_up_0", 4 * kBlock + 16, 12 * kBlock + 16);
  painter.Centred("bullet", 4 * kBlock + 16, 11 * kBlock + 4);
  painter.Centred("tank_grey_1_down_0", 0 * kBlock + 16, 0 * kBlock + 16);
  painter.Centred("tank_green_4_down_1", 6 * kBlock + 16, 3 * kBlock + 16);
  painter.Centred("tank_red_2_right_0", 11 * kBlock + 16, 4 * kBlock + 16);
  painter.Centred("tank_grey_3_left_0", 4 * kBlock + 16, 6 * kBlock + 16);
  painter.Centred("tank_laser_3_up_0", 8 * kBlock + 16, 8 * kBlock + 16);
  DrawLayer(painter, "F");
  painter.Centred("shield_0", 4 * kBlock + 16, 12 * kBlock + 16);
  painter.Centred("explosion_big_1", 10 * kBlock + 16, 8 * kBlock + 16);
  painter.Centred("spawn_flash_2", 12 * kBlock + 16, 0 * kBlock + 16);
  painter.Centred("explosion_small_1", 3 * kBlock + 16, 2 * kBlock + 30);
  return canvas;
}

void WriteBattlePreviews(const std::vector<PackSheet>& sheets, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const char* theme : {"bg_default", "bg_grass", "bg_brow", "bg_purple"}) {
    const std::vector<std::uint8_t> png = Png::Encode(DrawBattlePreview(sheets, theme).Image());
    std::ofstream out(folder / (std::string("preview_battle_") + theme + ".png"),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) throw std::runtime_error("cannot write the battle preview");
  }
}

}  // namespace orv::art
