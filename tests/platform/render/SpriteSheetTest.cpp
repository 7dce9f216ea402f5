/*
 * Checks the way from atlas JSON and PNG bytes to sprites, animation clips and pixels. The first
 * tests load sheets from memory and look at what survives bad entries; the next follow a texture
 * that knows its size at once but decodes its pixels at the first pixels() call. The last two
 * search several sheets by sprite name and load sheets by name out of content packs. The pack list
 * is shared by the whole process, so the cache test empties it at its start and end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/codec/Png.h"
#include "platform/content/ContentPackWriter.h"
#include "platform/content/ContentPacks.h"
#include "platform/render/SheetCache.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteSheet.h"

namespace orv {
namespace {

// PNG bytes of a blank picture, for tests where its size matters but its pixels don't.
std::vector<std::uint8_t> Picture(int w, int h) {
  return Png::Encode(RgbaImage(w, h));
}

// Written for a 64 × 64 picture. "outside" reaches 60 + 32 = 92 across and 40 + 32 = 72 down, past
// both edges, and "negative" starts left of it. "tank_0" leaves out its pivot so that the default
// shows, and "button" overrides the sheet's pixelsPerUnit.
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
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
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
  // 0.25 s at 10 fps gives 2.5, so frame 2, which wraps to 2 % 2 = 0.
  EXPECT_EQ(move->FrameAt(0.25f)->name, "tank_0");  // frame 2 of a looping two-frame clip
  // A clip keeps the frames whose sprites exist. Without looping it stays on its last frame
  // however late the time, and a clip with no frame left, like "none", is dropped.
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
  // Empty text, no JSON, JSON that is no object, and JSON cut short. The picture is valid each
  // time, so the atlas alone causes the refusal.
  for (const char* atlas : {"", "not json", "[1, 2]", "{\"sprites\": "}) {
    EXPECT_FALSE(SpriteSheet::Load("c", atlas, Picture(8, 8))) << atlas;
  }
  // Wrong field types are skipped, not fatal.
  auto odd = SpriteSheet::Load(
      "d", R"({"sprites": {"s": {"x": "0", "y": 0, "w": 4, "h": 4}}, "animations": 5})", Picture(8, 8));
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->sprites().empty());
}

// Fills the bytes so that misplaced pixels show up. i * 7 alone repeats every 256 bytes, which is
// just one row of 64 RGBA pixels, so i / 97 is added to make the rows differ. The cast keeps the
// low 8 bits.
RgbaImage Pattern(int w, int h) {
  RgbaImage image(w, h);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 97);
  return image;
}

TEST(SpriteSheet, ThePictureIsDecodedAtItsFirstUseToTheSamePixels) {
  const RgbaImage picture = Pattern(64, 64);
  auto sheet = SpriteSheet::Load("tanks", kAtlas, Png::Encode(picture));
  ASSERT_TRUE(sheet);
  const TexturePtr& texture = sheet->texture();
  // This has to be asked before pixels(), which runs the decoder.
  EXPECT_FALSE(texture->decoded());
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 32 + 32);
  EXPECT_EQ(sheet->FindSprite("tank_1")->texture, texture);
  EXPECT_EQ(texture->pixels(), picture);
  EXPECT_TRUE(texture->decoded());
}

TEST(SpriteSheet, DamagedPictureDataLeavesTheSheetWithoutPixels) {
  std::vector<std::uint8_t> png = Png::Encode(Pattern(64, 64));
  // Past the header and inside the compressed data: the chunks still fit the file, the data does not read.
  const std::size_t idat =
      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()).find("IDAT");
  ASSERT_NE(idat, std::string_view::npos);
  // The data starts at idat + 4, right after the chunk's type, so this flips bits in 40 bytes from
  // the 17th data byte on. The chunk's length and type stay intact.
  for (std::size_t i = idat + 20; i < idat + 60; ++i) png[i] ^= 0x5A;
  auto sheet = SpriteSheet::Load("tanks", kAtlas, png);
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->FindSprite("tank_0"));
  EXPECT_TRUE(sheet->texture()->pixels().Empty());
  // A failed decode counts as done too.
  EXPECT_TRUE(sheet->texture()->decoded());
}

TEST(Texture, ThreadsAskingAtOnceRunTheDecoderOnce) {
  std::atomic<int> decodes{0};
  // The decoder holds a reference to the counter, so the counter is declared first and outlives
  // the texture.
  const TexturePtr texture = Texture::CreateDecodedOnUse(16, 8, [&decodes] {
    ++decodes;
    return std::optional<RgbaImage>(Pattern(16, 8));
  });
  std::vector<std::thread> threads;
  std::atomic<int> right{0};
  // The threads only count their matches; the expectations run on the main thread after all of
  // them are joined.
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] { right += texture->pixels() == Pattern(16, 8) ? 1 : 0; });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(right, 8);
}

TEST(Texture, PixelsOfAnotherSizeThanAnnouncedAreRefused) {
  // 8 × 16 has as many pixels as the announced 16 × 8, so comparing the byte count alone would let
  // it through.
  const TexturePtr texture =
      Texture::CreateDecodedOnUse(16, 8, [] { return std::optional<RgbaImage>(Pattern(8, 16)); });
  EXPECT_TRUE(texture->pixels().Empty());
  EXPECT_EQ(texture->width(), 16);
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
  // With "two" gone, "b" is found in "one" again, at x = 0.
  library.Remove("two");
  EXPECT_EQ(library.FindSprite("b")->rect.x, 0);
  EXPECT_FALSE(library.FindSprite("c"));
}

// Adds a pack named "art" whose sheet "tanks" has one sprite `width` pixels wide (no sheet when 0), beside a
// sheet "broken" whose atlas is no JSON.
void AddArtPack(int width) {
  // The width must not exceed the picture's 64 pixels, or the sprite would be dropped as lying
  // outside.
  ContentPackWriter writer("art");
  if (width > 0) {
    writer.AddEntry("sprites/tanks.png", Picture(64, 64));
    writer.AddEntry("sprites/tanks.atlas.json", R"({"sprites": {"tank": {"x": 0, "y": 0, "w": )" +
                                                    std::to_string(width) + R"(, "h": 8}}})");
  }
  writer.AddEntry("sprites/broken.png", Picture(4, 4));
  writer.AddEntry("sprites/broken.atlas.json", std::string_view("{not json"));
  std::string error;
  ContentPacks::Add(*ContentPack::Open(writer.Finish(error)).pack);
}

TEST(SheetCache, KeepsEachSheetUntilThePacksChange) {
  ContentPacks::Clear();
  // Asked before the pack is there, so that the next lookup shows a miss doesn't outlast a change
  // of packs.
  EXPECT_EQ(SheetCache::Load("tanks"), nullptr);
  AddArtPack(16);
  const auto tanks = SheetCache::Load("tanks");  // not kept missing
  ASSERT_TRUE(tanks);
  EXPECT_EQ(tanks->FindSprite("tank")->rect.w, 16);
  // Comparing the pointers shows that the second call hands out the kept sheet and not an equal
  // new one.
  EXPECT_EQ(SheetCache::Load("tanks"), tanks);
  EXPECT_EQ(SheetCache::Load("broken"), nullptr);
  EXPECT_EQ(SheetCache::Load("none"), nullptr);
  // The same sheet in a pack opened again is read again.
  AddArtPack(24);
  const auto reopened = SheetCache::Load("tanks");
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->FindSprite("tank")->rect.w, 24);
  ContentPacks::Clear();
  // A sheet kept from before must not outlive its pack in the cache, even while this test still
  // holds it.
  EXPECT_EQ(SheetCache::Load("tanks"), nullptr);
}

}  // namespace
}  // namespace orv
