/*
 * Tests the way from art text to the sprite sheets the game loads: parsing, drawing, packing into
 * an image with its atlas, and reading both back. The art folder is parsed and its sheets are
 * built once, in Sources and Sheets, and the sheet tests share these results read-only. The
 * ArtSource and Canvas tests use small inline inputs instead. Within this namespace SpriteSheet is
 * the drawing tool's class, and ::orv::SpriteSheet is the one that loads a packed sheet.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "ArtSource.h"
#include "ContentSheets.h"
#include "Preview.h"
#include "platform/codec/Png.h"
#include "platform/render/SpriteSheet.h"

namespace orv::art {
namespace {

// A static local is initialised on first use, so the folder is read once however many tests ask
// for it.
const ArtSource& Sources() {
  static const ArtSource source = ArtSource::LoadFolder(std::string(ORVELLO_CONTENT_DIR) + "/art");
  return source;
}

const std::vector<PackSheet>& Sheets() {
  static const std::vector<PackSheet> sheets = BuildContentSheets(Sources());
  return sheets;
}

// An unknown name throws, so a missing sheet fails the calling test with its name and no reference
// to nothing is ever returned.
const SpriteSheet& SheetNamed(const std::string& name) {
  for (const PackSheet& entry : Sheets()) {
    if (entry.sheet.Name() == name) return entry.sheet;
  }
  throw std::runtime_error("no sheet " + name);
}

TEST(ArtSource, ReportsFaultyTextWithItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"grid g p\n  ab\n  abc\nend\n", "t.art:3: row of 3 cells, expected 2"},
      {"palette p\n  a #12345\nend\n", "t.art:2: bad colour"},
      {"palette p\n  a #123456\n", "no \"end\""},
      {"palette p\nend\npalette p\nend\n", "t.art:3: \"p\" is defined twice"},
      {"recipe r 8x8\n  star 1 2 3 4 body\nend\n", "t.art:2: unknown shape"},
      {"recipe r 8x8\n  rect 1 2 three 4 body\nend\n", "t.art:2: not a number"},
      {"recipe r 0x8\nend\n", "t.art:1: bad size"},
      {"end\n", "t.art:1: \"end\" outside a block"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    ArtSource source;
    try {
      source.Parse(text, "t.art");
      // FAIL returns from the test, so the first text that parses without an error ends the loop.
      // A wrong message below is only recorded, and the remaining cases still run.
      FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(ArtSource, GridNeedsEveryCharacterInItsPalette) {
  ArtSource source;
  // The grid uses "b", which palette p lacks. Parsing accepts this and only drawing throws,
  // because a grid may be drawn with another palette than its own, as with q below. The "." needs
  // no palette entry and stays clear.
  source.Parse("palette p\n  a #ff0000\nend\ngrid g p mirror\n  a.\n  ab\nend\n", "t.art");
  EXPECT_THROW(source.Grid("g"), std::runtime_error);
  source.Parse("palette q\n  a #ff0000\n  b #0000ff\nend\n", "u.art");
  // Mirroring appends each row reversed: "a." becomes "a..a" and "ab" becomes "abba", which makes
  // the width 4. Hence red at (3, 0), clear at (1, 0) and blue at (2, 1).
  const Canvas mirrored = source.Grid("g", "q");
  ASSERT_EQ(mirrored.Width(), 4);
  EXPECT_EQ(mirrored.Get(3, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(mirrored.Get(1, 0).a, 0);
  EXPECT_EQ(mirrored.Get(2, 1), (Rgba{0, 0, 255, 255}));
}

TEST(Canvas, QuarterTurnsMoveTheTopToTheRight) {
  Canvas up(3, 3);
  // The one opaque pixel starts at the top middle of a 3 × 3 canvas. Each clockwise quarter turn
  // moves it on: right (2, 1), bottom (1, 2), left (0, 1), and the fourth brings the whole canvas
  // back.
  up.Set(1, 0, {255, 255, 255, 255});
  EXPECT_EQ(up.Rotated(1).Get(2, 1).a, 255);
  EXPECT_EQ(up.Rotated(2).Get(1, 2).a, 255);
  EXPECT_EQ(up.Rotated(3).Get(0, 1).a, 255);
  EXPECT_EQ(up.Rotated(4), up);
}

TEST(ArtSheets, AreDeterministic) {
  // Parsed and built anew, since Sheets() would only return the stored result and compare it with
  // itself.
  const std::vector<PackSheet> again =
      BuildContentSheets(ArtSource::LoadFolder(std::string(ORVELLO_CONTENT_DIR) + "/art"));
  // The loop indexes Sheets() by the same i, so unequal sizes have to stop the test here.
  ASSERT_EQ(again.size(), Sheets().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    const SpriteSheet::Packed first = Sheets()[i].sheet.Pack();
    const SpriteSheet::Packed second = again[i].sheet.Pack();
    // Comparing the encoded bytes and the atlas text also catches a change in packing order that
    // would leave each single sprite intact.
    EXPECT_EQ(Png::Encode(first.image), Png::Encode(second.image)) << again[i].sheet.Name();
    EXPECT_EQ(first.atlas.dump(), second.atlas.dump()) << again[i].sheet.Name();
  }
}

// Every atlas entry lies inside its image, overlaps no other, and holds exactly the sprite's pixels.
TEST(ArtSheets, AtlasesDescribeTheirImages) {
  for (const PackSheet& entry : Sheets()) {
    SCOPED_TRACE(entry.sheet.Name());
    const SpriteSheet::Packed packed = entry.sheet.Pack();
    // The image goes through PNG and back, so the pixels compared below are those a reader of the
    // file gets.
    const std::optional<RgbaImage> decoded = Png::Decode(Png::Encode(packed.image));
    ASSERT_TRUE(decoded.has_value());
    const auto& sprites = packed.atlas.at("sprites");
    // With equal counts and every sprite found by name below, the atlas can hold no extra entry.
    ASSERT_EQ(sprites.size(), entry.sheet.Sprites().size());
    std::vector<std::array<int, 4>> rects;
    for (const SpriteSheet::Sprite& sprite : entry.sheet.Sprites()) {
      const auto& rect = sprites.at(sprite.name);
      const int x = rect.at("x"), y = rect.at("y"), w = rect.at("w"), h = rect.at("h");
      ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= decoded->width && y + h <= decoded->height) << sprite.name;
      // Two rectangles overlap only if they cross on both axes. The comparisons are strict, so
      // neighbours may share an edge: with x = 0, w = 8 and ox = 8, the test 8 < 8 fails and there
      // is no overlap.
      for (const auto& [ox, oy, ow, oh] : rects) {
        EXPECT_FALSE(x < ox + ow && ox < x + w && y < oy + oh && oy < y + h) << sprite.name << " overlaps";
      }
      rects.push_back({x, y, w, h});
      for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
          const std::uint8_t* p = decoded->At(x + i, y + j);
          ASSERT_EQ((Rgba{p[0], p[1], p[2], p[3]}), sprite.image.Get(i, j))
              << sprite.name << " at " << i << "," << j;
        }
      }
    }
    // A frame is the name of a sprite, and it has to be found in the same sheet as its animation.
    for (const auto& [name, animation] : packed.atlas.at("animations").items()) {
      for (const auto& frame : animation.at("frames")) EXPECT_TRUE(sprites.contains(frame)) << name;
    }
  }
}

TEST(ArtSheets, HoldEveryPictureTheGameNames) {
  const SpriteSheet& tanks = SheetNamed("tanks");
  // Five colours, four levels and four directions make 80 stems, each with the two track frames
  // "_0" and "_1", so 160 sprites.
  for (const char* colour : {"player", "grey", "green", "red", "laser"}) {
    for (int level = 1; level <= 4; ++level) {
      for (const char* direction : {"up", "down", "right", "left"}) {
        const std::string stem =
            std::string("tank_") + colour + "_" + std::to_string(level) + "_" + direction;
        EXPECT_TRUE(tanks.Has(stem + "_0") && tanks.Has(stem + "_1")) << stem;
      }
    }
  }
  const std::vector<std::pair<std::string, std::vector<std::string>>> named = {
      {"tiles",
       {"tile_snow", "tile_forest", "tile_steel", "tile_water_0", "tile_brick_01", "tile_brick_02",
        "tile_brick_03", "tile_brick_04", "tile_background", "tile_wall"}},
      {"battle",
       {"eagle_life", "eagle_die", "item_bomb", "item_clock", "item_gun", "item_shield", "item_shovel",
        "item_star", "item_tank", "item_ship", "gold_50", "gold_100", "gold_200", "bullet", "bullet_laser"}},
      {"hud", {"joystick_base", "joystick_knob", "button_fire", "button_item", "button_pause"}},
      {"ui", {"icon_star",      "icon_star_empty", "icon_lock",     "icon_lock_open", "icon_gold",
              "icon_life",      "icon_pause",      "icon_sound_on", "icon_sound_off", "icon_music_on",
              "icon_music_off", "icon_back",       "icon_next",     "icon_replay",    "icon_play",
              "icon_shovel",    "icon_shield",     "icon_helper",   "panel",          "button_green"}},
      {"menu", {"logo", "chains"}},
      {"editor", {"icon_eraser", "icon_clear", "icon_save", "icon_plus"}},
      {"backgrounds", {"bg_default", "bg_grass", "bg_brow", "bg_purple"}},
  };
  for (const auto& [sheet, names] : named) {
    for (const std::string& name : names) EXPECT_TRUE(SheetNamed(sheet).Has(name)) << sheet << ": " << name;
  }
  const std::vector<std::string> animations = {"tile_water",  "explosion_big", "hit",
                                               "spawn_flash", "shield",        "boat"};
  for (const std::string& animation : animations) {
    // Animations are accepted from any sheet, unlike the sprites above, which must be in the sheet
    // listed for them.
    bool found = false;
    for (const PackSheet& entry : Sheets()) {
      for (const auto& known : entry.sheet.Animations()) found = found || known.name == animation;
    }
    EXPECT_TRUE(found) << animation;
  }
}

// Nine-slice borders leave a middle to stretch.
TEST(ArtSheets, NineSliceBordersFitTheirSprites) {
  for (const PackSheet& entry : Sheets()) {
    for (const SpriteSheet::Sprite& sprite : entry.sheet.Sprites()) {
      if (!sprite.options.border) continue;
      // The border is stored as left, bottom, right, top. The sums must be strictly smaller than
      // the size: in a sprite 32 wide, 15 + 16 leaves one column, while 16 + 16 leaves none and
      // fails.
      const auto [left, bottom, right, top] = *sprite.options.border;
      EXPECT_LT(left + right, sprite.image.Width()) << sprite.name;
      EXPECT_LT(bottom + top, sprite.image.Height()) << sprite.name;
    }
  }
}

// The two track frames of a tank differ (the treads move) while its outline stays the same.
TEST(ArtSheets, TrackFramesMoveOnlyTheTreads) {
  // Both canvases come from the same recipe and palette and differ only in the last argument, the
  // track frame.
  const Canvas still = Sources().Recipe("tank_1", "tank_grey", 0);
  const Canvas moved = Sources().Recipe("tank_1", "tank_grey", 1);
  EXPECT_NE(still, moved);
  for (int y = 0; y < still.Height(); ++y) {
    // Only alpha is compared, so colours may change between the frames but no pixel may appear or
    // vanish.
    for (int x = 0; x < still.Width(); ++x) EXPECT_EQ(still.Get(x, y).a, moved.Get(x, y).a);
  }
}

// The render layer's loader, which the game uses, reads every sprite and animation of every sheet as drawn.
TEST(ArtSheets, LoadThroughTheGamesSpriteSheetLoader) {
  for (const PackSheet& entry : Sheets()) {
    SCOPED_TRACE(entry.sheet.Name());
    const SpriteSheet::Packed packed = entry.sheet.Pack();
    // The loader gets just the atlas text and the PNG bytes, so everything checked below has
    // survived both formats.
    const auto loaded =
        ::orv::SpriteSheet::Load(entry.sheet.Name(), packed.atlas.dump(), Png::Encode(packed.image));
    ASSERT_TRUE(loaded);
    for (const SpriteSheet::Sprite& sprite : entry.sheet.Sprites()) {
      const ::orv::Sprite* found = loaded->FindSprite(sprite.name);
      ASSERT_TRUE(found) << sprite.name;
      EXPECT_EQ(found->rect.w, sprite.image.Width()) << sprite.name;
      // A sprite's own pixels per unit wins over the sheet's default from the atlas.
      const double ppu =
          sprite.options.pixelsPerUnit.value_or(packed.atlas.at("pixelsPerUnit").get<double>());
      EXPECT_NEAR(found->pixelsPerUnit, ppu, 1e-3) << sprite.name;
      if (sprite.options.border) {
        EXPECT_EQ(found->border.left, (*sprite.options.border)[0]) << sprite.name;
      }
    }
    for (const auto& animation : entry.sheet.Animations()) {
      const ::orv::SpriteAnimationClip* clip = loaded->FindAnimation(animation.name);
      ASSERT_TRUE(clip) << animation.name;
      EXPECT_EQ(clip->frames.size(), animation.frames.size()) << animation.name;
    }
  }
}

// The game finds sprites by name across all loaded sheets, so no name may stand in two sheets.
TEST(ArtSheets, SpriteNamesAreUniqueAcrossSheets) {
  std::set<std::string> seen;
  for (const PackSheet& entry : Sheets()) {
    for (const SpriteSheet::Sprite& sprite : entry.sheet.Sprites()) {
      // insert reports false for a name already present. The set spans all sheets, so a name
      // repeated within one sheet fails too.
      EXPECT_TRUE(seen.insert(sprite.name).second) << sprite.name << " again in " << entry.sheet.Name();
    }
  }
}

// The previews put the sheets together by sprite name, so they also catch a sprite renamed or dropped.
TEST(ArtPreviews, ComposeTheScreensAtTheirSizes) {
  // Only the height is passed in; the width of 1920 follows from it as 16:9.
  const Canvas battle = DrawBattleScreen(Sheets(), 1080);
  EXPECT_EQ(battle.Width(), 1920);
  EXPECT_EQ(battle.Height(), 1080);
  const Canvas menu = DrawMenuScreen(Sheets());
  EXPECT_EQ(menu.Width(), 1280);
  EXPECT_EQ(menu.Height(), 720);
}

}  // namespace
}  // namespace orv::art
