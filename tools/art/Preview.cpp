/*
 * Composes sample screens from the finished sprite sheets, so the art can be judged in place
 * without running the game. WritePreviews is the outer entry: it draws the battlefield on several
 * backgrounds, the battle screen at two sizes and the menu, and saves each as a PNG. Sprites are
 * looked up by name in the sheets, and a name that is not found throws, so renaming a sprite used
 * here means changing it here too. Drawing order decides what covers what.
 */
#include "Preview.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "PixelFont.h"
#include "platform/codec/Png.h"

namespace orv::art {
namespace {

constexpr int kBlock = 32;
// 13 blocks of 32 pixels make 416, which leaves margins of 266 at the sides and 59 above and below
// in the view.
constexpr int kField = 13 * kBlock;
// Ten units of height at 53.33 art pixels per unit, 16:9.
constexpr int kViewHeight = 534;
// 533.33 x 16 / 9 is about 948.1; starting from the rounded 534 would give 949.
constexpr int kViewWidth = 948;

// Blocks of the field, row 0 at the top: B brick, S steel, W water, F forest, I snow.
constexpr std::array<const char*, 13> kMap = {
    ".............", ".B.B.BSB.B.B.", ".B.B.B.B.B.B.", ".B.B.....B.B.", ".....B.B.....",
    "SS.FFF.BB.WWS", "...FFF....WW.", ".B.FFFB.B.B..", ".B.B.....B.B.", ".B.B.BBB.B.B.",
    "IIII.....IIII", ".B.B.....B.B.", ".............",
};

// The first sheet that has the name wins. The result refers to a sprite held by the sheets, so
// they must outlive its use.
const SpriteSheet::Sprite& FindSprite(const std::vector<PackSheet>& sheets, const std::string& name) {
  for (const PackSheet& entry : sheets) {
    if (const SpriteSheet::Sprite* sprite = entry.sheet.Find(name)) return *sprite;
  }
  throw std::runtime_error("preview: no sprite " + name);
}

// A nine-slice sprite stretched to a size, as the interface draws panels and buttons.
Canvas Stretched(const std::vector<PackSheet>& sheets, const std::string& name, int width, int height) {
  const SpriteSheet::Sprite& sprite = FindSprite(sheets, name);
  if (!sprite.options.border) throw std::runtime_error("preview: " + name + " has no nine-slice border");
  // The names must follow the order the border is stored in: left, bottom, right, top.
  const auto [left, bottom, right, top] = *sprite.options.border;
  return sprite.image.Sliced(width, height, left, bottom, right, top);
}

void Label(Canvas& canvas, const std::string& text, int x, int y, int scale) {
  // The shadow is one font pixel down and to the right, which is `scale` canvas pixels, and is
  // drawn first so the text covers it.
  PixelFont::Draw(canvas, text, x + scale, y + scale, Rgba{0, 0, 0, 160}, scale);
  PixelFont::Draw(canvas, text, x, y, Rgba{246, 246, 240, 255}, scale);
}

void LabelCentred(Canvas& canvas, const std::string& text, int centreX, int y, int scale) {
  Label(canvas, text, centreX - PixelFont::TextWidth(text, scale) / 2, y, scale);
}

// A button of the interface: stretched box, optional icon, optional label.
void Button(Canvas& canvas, const std::vector<PackSheet>& sheets, const std::string& box, int x, int y,
            int width, int height, const std::string& icon, const std::string& label) {
  canvas.Draw(Stretched(sheets, box, width, height), x, y);
  // The label is centred on the box, then moved right by half the icon plus 4 to make room. With a
  // 32-pixel icon, a 180-wide button at x 280 has its icon at 292 and its label centred on 390.
  int textX = x + width / 2;
  if (!icon.empty()) {
    const Canvas& picture = FindSprite(sheets, icon).image;
    const int iconX = label.empty() ? x + (width - picture.Width()) / 2 : x + 12;
    canvas.Draw(picture, iconX, y + (height - picture.Height()) / 2 - 2);
    textX += picture.Width() / 2 + 4;
  }
  // Text at scale 2 is 14 pixels high, so 7 would centre it; 9 lifts it by the same 2 pixels as
  // the icon.
  if (!label.empty()) LabelCentred(canvas, label, textX, y + height / 2 - 9, 2);
}

// Draws on the battlefield in field pixels, with (0, 0) at the field's top-left corner, and adds
// the field's offset in the view. It keeps references to the sheets and the canvas, so it must not
// outlive either.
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
  // Places the sprite's top-left corner, unlike Centred; negative positions reach the margin
  // outside the field.
  void At(const std::string& name, int x, int y) { canvas_.Draw(Sprite(name), fieldX_ + x, fieldY_ + y); }
  // Fills the block at (column, row) with a coarse tile (2 × 2) or bricks (4 × 4, the editor's checker).
  void Block(char kind, int column, int row) {
    const int x = column * kBlock, y = row * kBlock;
    if (kind == 'B') {
      for (int j = 0; j < 4; ++j) {
        // Bricks step by 8 pixels and alternate between two tiles, so neighbours in a row or
        // column differ.
        for (int i = 0; i < 4; ++i) At((i + j) % 2 ? "tile_brick_02" : "tile_brick_01", x + i * 8, y + j * 8);
      }
      return;
    }
    // A kind not named here falls through to snow, so empty cells must be filtered out before the
    // call, as DrawLayer does.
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

// Paints only the map cells whose letter is in `kinds`, which lets the caller put some terrain
// below the tanks and some above. The loops index 13 rows of 13 characters, so each map row must
// keep that length.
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
  // The enlarged background is centred: one of 320 x 180 becomes 960 x 540 and starts at (-6, -3),
  // covering the whole view.
  canvas.Draw(theme.Scaled(3), (kViewWidth - theme.Width() * 3) / 2, (kViewHeight - theme.Height() * 3) / 2);
  // The field is 26 wall tiles of 16 pixels across, so indexes -1 and 26 lie just outside it.
  // Running both loops over the same range closes the corners.
  for (int i = -1; i <= 26; ++i) {
    for (int edge : {-1, 26}) {
      painter.At("tile_wall", i * 16, edge * 16);
      painter.At("tile_wall", edge * 16, i * 16);
    }
  }
  // Ground terrain goes down before the tanks and pick-ups that stand on it.
  DrawLayer(painter, "IWSB");
  // The headquarters ring: brick cells x -4 … 3, y -24 … -19 around the eagle's block at the bottom middle.
  for (int by = -24; by <= -19; ++by) {
    for (int bx = -4; bx <= 3; ++bx) {
      if (bx >= -2 && bx <= 1 && by <= -21) continue;
      // For negative sums the remainder is -1 or 0, and -1 still counts as true, so the checker
      // runs on unbroken across zero. Adding 26 moves x from the field's middle to its left edge:
      // bx -4 gives 176.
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
  // This point is the corner shared by four water blocks, columns 10 and 11 of rows 5 and 6. The
  // boat is drawn first so the tank sits on it.
  painter.Centred("boat_0", 11 * kBlock, 6 * kBlock);
  painter.Centred("tank_player_4_up_1", 11 * kBlock, 6 * kBlock);
  // Forest comes after the tanks so that it hides them: the grey tank at column 4, row 6 stands
  // under it. The effects that follow stay on top of everything.
  DrawLayer(painter, "F");
  painter.Centred("shield_0", 4 * kBlock + 16, 12 * kBlock + 16);
  painter.Centred("explosion_big_1", 10 * kBlock + 16, 8 * kBlock + 16);
  painter.Centred("spawn_flash_2", 12 * kBlock + 16, 0 * kBlock + 16);
  painter.Centred("hit_1", 3 * kBlock + 16, 2 * kBlock + 30);
  return canvas;
}

namespace {

// The battle screen's controls and status at the 1280 × 720 reference size.
Canvas BattleInterface(const std::vector<PackSheet>& sheets) {
  Canvas ui(1280, 720);
  // The explicit return type keeps this a reference; a plain auto return would copy the canvas on
  // each call.
  auto sprite = [&](const std::string& name) -> const Canvas& { return FindSprite(sheets, name).image; };
  ui.Draw(sprite("joystick_base"), 60, 540);
  // The knob's 48-pixel picture is centred on the 112-pixel base, then moved 18 right and 10 up,
  // as if the stick were being pushed. It lands at (110, 562).
  ui.Draw(sprite("joystick_knob"), 60 + 56 - 24 + 18, 540 + 56 - 24 - 10);
  ui.Draw(sprite("button_fire"), 1124, 564);
  const std::array<const char*, 4> items = {"icon_shovel", "icon_shield", "icon_star", "icon_helper"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int y = 230 + static_cast<int>(i) * 78;
    ui.Draw(sprite(i == 2 ? "button_item_pressed" : "button_item"), 1060, y);
    // An offset of (16, 14) puts a 32-pixel icon on the 64-pixel button just where ControlButton
    // would: centred, then 2 pixels up.
    ui.Draw(sprite(items[i]), 1076, y + 14);
    Label(ui, "X 3", 1132, y + 24, 2);
  }
  ui.Draw(Stretched(sheets, "hud_panel", 220, 196), 40, 40);
  const std::array<std::pair<const char*, const char*>, 4> rows = {
      {{"icon_enemy", "20"}, {"icon_life", "2"}, {"icon_flag", "LEVEL 1"}, {"icon_gold", "500"}}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are 42 pixels apart, at 56, 98, 140 and 182, which keeps the four inside the panel's
    // 196 pixels.
    const int y = 56 + static_cast<int>(i) * 42;
    ui.Draw(sprite(rows[i].first), 58, y);
    Label(ui, rows[i].second, 102, y + 9, 2);
  }
  ui.Draw(sprite("button_pause"), 1192, 40);
  LabelCentred(ui, "SCORE: 1200", 640, 14, 2);
  return ui;
}

void WritePng(const Canvas& canvas, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> png = Png::Encode(canvas.Image());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Writing to a stream that did not open leaves it failed, so this one test covers a bad path as
  // well as a failed write. An empty encoding counts as a failure too.
  if (png.empty() || !out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Canvas DrawBattleScreen(const std::vector<PackSheet>& sheets, int height) {
  // Multiplying first keeps the ratio in whole numbers: 720 gives 1280 and 1080 gives 1920, while
  // 16 / 9 on its own would be 1.
  const int width = height * 16 / 9;
  Canvas screen = DrawBattlePreview(sheets, "bg_default").ScaledTo(width, height);
  // The interface is scaled apart from the field, since it is laid out at 1280 x 720 and the field
  // at 948 x 534; both end at the same size before they are joined.
  screen.Draw(BattleInterface(sheets).ScaledTo(width, height), 0, 0);
  return screen;
}

Canvas DrawMenuScreen(const std::vector<PackSheet>& sheets) {
  // The positions below are fixed for a 1280 x 720 screen, so the enlarged background has to come
  // out at that size.
  Canvas screen = FindSprite(sheets, "bg_purple").image.Scaled(4);
  const Canvas logo = FindSprite(sheets, "logo").image.Scaled(2);
  screen.Draw(logo, (1280 - logo.Width()) / 2, 24);
  screen.Draw(Stretched(sheets, "panel", 800, 430), 240, 140);
  LabelCentred(screen, "SELECT STAGE", 640, 160, 3);
  for (int stage = 0; stage < 12; ++stage) {
    // Two rows of six: cards 112 wide stand 124 apart, leaving gaps of 12. Stage index 7 is the
    // second card of the second row, at (396, 354).
    const int x = 272 + (stage % 6) * 124, y = 204 + (stage / 6) * 150;
    const bool open = stage < 3;
    screen.Draw(Stretched(sheets, open ? "stage_card" : "stage_card_locked", 112, 136), x, y);
    LabelCentred(screen, std::to_string(stage + 1), x + 56, y + 18, 4);
    if (open) {
      screen.Draw(FindSprite(sheets, "icon_star").image, x + 8, y + 92);
      Label(screen, stage == 0 ? "42/105" : stage == 1 ? "7/105" : "0/105", x + 42, y + 104, 1);
    } else {
      screen.Draw(FindSprite(sheets, "chains").image, x + 32, y + 60);
      // The first locked card shows the open lock and the rest the closed one, so both icons
      // appear in the picture.
      screen.Draw(FindSprite(sheets, stage == 3 ? "icon_lock_open" : "icon_lock").image, x + 40, y + 86);
    }
  }
  Button(screen, sheets, "button_red", 280, 596, 180, 60, "icon_back", "BACK");
  Button(screen, sheets, "button_blue", 550, 596, 180, 60, "icon_gold", "SHOP");
  // Uses the pressed sprite so the preview shows that state beside the raised buttons.
  Button(screen, sheets, "button_green_pressed", 820, 596, 180, 60, "icon_play", "PLAY");
  const std::array<const char*, 4> switches = {"icon_sound_on", "icon_music_off", "icon_settings",
                                               "icon_trophy"};
  for (std::size_t i = 0; i < switches.size(); ++i) {
    // An empty label makes Button centre the icon.
    Button(screen, sheets, "button_grey", 1100, 160 + static_cast<int>(i) * 72, 60, 60, switches[i], "");
  }
  Button(screen, sheets, "button_yellow", 100, 160, 60, 60, "icon_life", "");
  Label(screen, "5/5", 170, 184, 2);
  return screen;
}

void WritePreviews(const std::vector<PackSheet>& sheets, const std::filesystem::path& folder) {
  // Without an error code this throws if the folder cannot be made. Previews from an earlier run
  // are overwritten.
  std::filesystem::create_directories(folder);
  for (const char* theme : {"bg_default", "bg_grass", "bg_brow", "bg_purple"}) {
    WritePng(DrawBattlePreview(sheets, theme), folder / (std::string("preview_battle_") + theme + ".png"));
  }
  WritePng(DrawBattleScreen(sheets, 720), folder / "preview_screen_battle_720.png");
  WritePng(DrawBattleScreen(sheets, 1080), folder / "preview_screen_battle_1080.png");
  WritePng(DrawMenuScreen(sheets), folder / "preview_screen_menu_720.png");
}

}  // namespace orv::art
