#include <gtest/gtest.h>

#include "platform/codec/Png.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteSheet.h"

namespace orv {
namespace {

std::vector<std::uint8_t> Picture(int w, int h) {
  return Png::Encode(RgbaImage(w, h));
}

constexpr const char* kAtlas = R"({
  "image": "tanks.png", "pixelsPerUnit": 53.3333,
  "sprites": {
    "tank_0": {"x": 0, "y": 0, "w": 32, "h": 32},
    "tank_1": {"x": 32, "y": 0, "w": 32, "h": 32, "pivotX": 0.25, "pivotY": 1},
    "button": {"x": 0, "y": 32, "w": 48, "h": 16, "border": [12, 4, 10, 2], "pixelsPerUnit": 100},
    "outside": {"x": 60, "y": 40, "w": 32, "h": 32},
    "negative": {"x": -1, "y": 0, "w": 4, "h": 4}
  },
  "animations": {
    "move": {"frames": ["tank_0", "tank_1"], "fps": 10},
    "partly": {"frames": ["tank_1", "missing"], "fps": 4, "loop": false},
    "none": {"frames": ["missing"]}
  }
})";

TEST(SpriteSheet, ReadsSpritesPivotsBordersAndAnimations) {
  auto sheet = SpriteSheet::Load("tanks", kAtlas, Picture(64, 64));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->imageName(), "tanks.png");
  const Sprite* tank = sheet->FindSprite("tank_1");
  ASSERT_TRUE(tank);
  EXPECT_EQ(tank->rect, (PixelRect{32, 0, 32, 32}));
  EXPECT_EQ(tank->pivot, (Vec2{0.25f, 1}));
  EXPECT_NEAR(tank->worldSize().x, 0.6f, 1e-4f);  // 32 art pixels: one block
  EXPECT_EQ(sheet->FindSprite("tank_0")->pivot, (Vec2{0.5f, 0.5f}));
  const Sprite* button = sheet->FindSprite("button");
  EXPECT_EQ(button->border, (SpriteBorder{12, 4, 10, 2}));
  EXPECT_EQ(button->pixelsPerUnit, 100);
  // Rectangles outside the picture are dropped, the rest of the sheet stays usable.
  EXPECT_FALSE(sheet->FindSprite("outside"));
  EXPECT_FALSE(sheet->FindSprite("negative"));

  const SpriteAnimationClip* move = sheet->FindAnimation("move");
  ASSERT_TRUE(move);
  EXPECT_EQ(move->frames.size(), 2u);
  EXPECT_TRUE(move->loop);
  EXPECT_EQ(move->FrameAt(0.25f)->name, "tank_0");  // frame 2 of a looping two-frame clip
  const SpriteAnimationClip* partly = sheet->FindAnimation("partly");
  ASSERT_TRUE(partly);
  EXPECT_EQ(partly->frames.size(), 1u);
  EXPECT_EQ(partly->FrameAt(100)->name, "tank_1");
  EXPECT_FALSE(sheet->FindAnimation("none"));
}

TEST(SpriteSheet, RejectsWhatIsNoSheet) {
  const std::vector<std::uint8_t> noise{1, 2, 3, 4, 5};
  EXPECT_FALSE(SpriteSheet::Load("a", kAtlas, noise));
  EXPECT_FALSE(SpriteSheet::Load("b", kAtlas, {}));
  for (const char* atlas : {"", "not json", "[1, 2]", "{\"sprites\": "}) {
    EXPECT_FALSE(SpriteSheet::Load("c", atlas, Picture(8, 8))) << atlas;
  }
  // Wrong field types are skipped, not fatal.
  auto odd = SpriteSheet::Load(
      "d", R"({"sprites": {"s": {"x": "0", "y": 0, "w": 4, "h": 4}}, "animations": 5})", Picture(8, 8));
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->sprites().empty());
}

TEST(SpriteLibrary, FindsAcrossSheetsLaterSheetsFirst) {
  SpriteLibrary library;
  library.Add(SpriteSheet::Load("one", R"({"sprites": {"a": {"x": 0, "y": 0, "w": 2, "h": 2},
                                                         "b": {"x": 0, "y": 0, "w": 2, "h": 2}}})",
                                Picture(4, 4)));
  library.Add(
      SpriteSheet::Load("two", R"({"sprites": {"b": {"x": 2, "y": 2, "w": 2, "h": 2}}})", Picture(4, 4)));
  EXPECT_EQ(library.FindSprite("a")->rect.x, 0);
  EXPECT_EQ(library.FindSprite("b")->rect.x, 2);
  library.Remove("two");
  EXPECT_EQ(library.FindSprite("b")->rect.x, 0);
  EXPECT_FALSE(library.FindSprite("c"));
}

}  // namespace
}  // namespace orv
