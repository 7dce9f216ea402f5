#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/codec/Png.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kBlue = 0x0000ffff;
constexpr std::uint32_t kBackground = 0x000000ff;

// A 10 × 10 sprite at 10 pixels per unit: red, or red on the left half and blue on the right.
Sprite Square(bool split = false, float ppu = 10) {
  RgbaImage image(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      std::uint8_t* p = image.At(x, y);
      const bool blue = split && x >= 5;
      p[0] = blue ? 0 : 255;
      p[2] = blue ? 255 : 0;
      p[3] = 255;
    }
  }
  return Sprite::Whole(Texture::Create(std::move(image)), "square", ppu);
}

// 100 × 100 pixels, a camera of size 5 at the origin: 10 pixels per unit, world (0, 0) at pixel (50, 50).
class RenderTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    width = height = 100;
    PresentationTest::SetUp();
    GameObject& eye = engine.CreateObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
  }
  SpriteRenderer& Put(Sprite sprite, Vec2 at, int order = 0) {
    GameObject& object = engine.CreateObject("Sprite");
    object.transform().SetPosition(at);
    return object.AddComponent<SpriteRenderer>(std::move(sprite), order);
  }
  // The picture as a renderer that has drawn nothing before shows it.
  RgbaImage Fresh() {
    render->renderer().ResizeOffscreen(width + 1, height);
    render->renderer().ResizeOffscreen(width, height);
    return render->Capture(engine);
  }
  Camera* camera = nullptr;
};

TEST_F(RenderTest, CameraMapsWorldAndScreenBothWays) {
  camera->transform().SetPosition({2, 1, -10});
  render->Capture(engine);  // the camera learns the output size
  struct Case {
    Vec2 world;
    Vec2 screen;
  };
  for (const Case& c : {Case{{2, 1}, {50, 50}}, Case{{7, 6}, {100, 0}}, Case{{-3, -4}, {0, 100}}}) {
    EXPECT_EQ(camera->WorldToScreenPoint(c.world), c.screen);
    EXPECT_EQ(camera->ScreenToWorldPoint(c.screen), c.world);
  }
  camera->orthographicSize = 2.5f;
  EXPECT_EQ(camera->WorldToScreenPoint({3, 1}), (Vec2{70, 50}));
  EXPECT_EQ(Camera::Main(engine), camera);
}

TEST_F(RenderTest, SpriteCoversItsBoundsOnScreen) {
  SpriteRenderer& sprite = Put(Square(), {1, 2});
  const Bounds b = sprite.bounds();
  EXPECT_EQ(b.center, (Vec2{1, 2}));
  EXPECT_EQ(b.extents, (Vec2{0.5f, 0.5f}));
  const RgbaImage picture = render->Capture(engine);
  // World x 0.5..1.5, y 1.5..2.5 is pixels x 55..64, y 25..34.
  EXPECT_EQ(PixelAt(picture, 55, 25), kRed);
  EXPECT_EQ(PixelAt(picture, 64, 34), kRed);
  EXPECT_EQ(PixelAt(picture, 54, 30), kBackground);
  EXPECT_EQ(PixelAt(picture, 65, 30), kBackground);
  EXPECT_EQ(PixelAt(picture, 60, 35), kBackground);
}

TEST_F(RenderTest, PivotScaleAndTurnMoveTheBounds) {
  Sprite corner = Square();
  corner.pivot = {0, 0};
  SpriteRenderer& sprite = Put(corner, {0, 0});
  sprite.transform().SetLocalScale({2, 1, 1});
  EXPECT_EQ(sprite.bounds().center, (Vec2{1, 0.5f}));
  EXPECT_EQ(sprite.bounds().extents, (Vec2{1, 0.5f}));
  sprite.transform().SetEulerZ(90);
  EXPECT_NEAR(sprite.bounds().center.x, -0.5f, 1e-5f);
  EXPECT_NEAR(sprite.bounds().center.y, 1, 1e-5f);
  EXPECT_NEAR(sprite.bounds().extents.x, 0.5f, 1e-5f);
  const RgbaImage picture = render->Capture(engine);
  EXPECT_EQ(PixelAt(picture, 47, 40), kRed);  // world (-0.3, 1) after the quarter turn
  EXPECT_EQ(PixelAt(picture, 55, 45), kBackground);
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
  Put(Square(true), {0, 0}, 5).SetColor({0, 0, 1, 1});  // tinted blue: red parts become black, blue stays
  Put(Square(), {0, 0}, 1);
  const RgbaImage picture = render->Capture(engine);
  EXPECT_EQ(PixelAt(picture, 47, 50), kBackground);
  EXPECT_EQ(PixelAt(picture, 52, 50), kBlue);
}

TEST_F(RenderTest, FlipMirrorsTheSprite) {
  SpriteRenderer& sprite = Put(Square(true), {0, 0});
  RgbaImage picture = render->Capture(engine);
  EXPECT_EQ(PixelAt(picture, 46, 50), kRed);
  EXPECT_EQ(PixelAt(picture, 53, 50), kBlue);
  sprite.flipX = true;
  picture = render->Capture(engine);
  EXPECT_EQ(PixelAt(picture, 46, 50), kBlue);
  EXPECT_EQ(PixelAt(picture, 53, 50), kRed);
  sprite.flipX = false;
  sprite.transform().SetLocalScale({-1, 1, 1});  // a negative scale mirrors as well
  picture = render->Capture(engine);
  EXPECT_EQ(PixelAt(picture, 46, 50), kBlue);
}

TEST_F(RenderTest, PixelArtScalesWithoutBlending) {
  SpriteRenderer& sprite = Put(Square(true), {0, 0});
  sprite.transform().SetLocalScale({3, 3, 1});
  const RgbaImage picture = render->Capture(engine);
  // Every pixel of the enlarged sprite is one of its two colours: no blend at the seam.
  for (int x = 36; x < 64; ++x) {
    const auto p = PixelAt(picture, x, 50);
    EXPECT_TRUE(p == kRed || p == kBlue) << x;
  }
}

TEST_F(RenderTest, AnimationShowsFramesOnGameTime) {
  SpriteRenderer& sprite = Put(Square(), {0, 0});
  SpriteAnimationClip clip;
  clip.fps = 10;
  clip.loop = false;
  for (const char* name : {"a", "b", "c"}) {
    Sprite frame = Square();
    frame.name = name;
    clip.frames.push_back(frame);
  }
  auto& animation = sprite.gameObject().AddComponent<SpriteAnimation>();
  int completed = 0;
  animation.onComplete = [&] { ++completed; };
  animation.Play(clip);
  EXPECT_EQ(sprite.sprite().name, "a");
  RunFor(0.15f);
  EXPECT_EQ(sprite.sprite().name, "b");
  engine.SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(sprite.sprite().name, "b");
  engine.SetTimeScale(1);
  RunFor(0.5f);
  EXPECT_EQ(sprite.sprite().name, "c");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(RenderTest, AnimationShowsItsFramesOnASpriteThatReplacedTheOneItHad) {
  SpriteRenderer& first = Put(Square(), {0, 0});
  GameObject& object = first.gameObject();
  SpriteAnimationClip clip;
  clip.fps = 10;
  for (const char* name : {"a", "b", "c", "d"}) {
    Sprite frame = Square();
    frame.name = name;
    clip.frames.push_back(frame);
  }
  object.AddComponent<SpriteAnimation>().Play(clip);
  RunFor(0.05f);
  object.RemoveComponent(first);
  RunFor(0.05f);
  auto& second = object.AddComponent<SpriteRenderer>();
  RunFor(0.1f);
  EXPECT_EQ(second.sprite().name, "c");
}

TEST_F(RenderTest, ScreenshotIsTheFrameAtTheRequestedTime) {
  const auto file = std::filesystem::temp_directory_path() / "orvello_render_screenshot.png";
  std::filesystem::remove(file);
  SpriteRenderer& sprite = Put(Square(), {0, 0});
  render->SetDrawOnlyCaptures(true);
  render->RequestScreenshot(file, 0.5);
  RunFor(0.45f);
  EXPECT_FALSE(std::filesystem::exists(file));
  sprite.transform().SetPosition({-3, 0});
  RunFor(0.1f);
  ASSERT_TRUE(render->lastScreenshot());
  EXPECT_EQ(*render->lastScreenshot(), file);
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const auto picture = Png::Decode(bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 100);
  EXPECT_EQ(PixelAt(*picture, 20, 50), kRed);
  EXPECT_EQ(PixelAt(*picture, 50, 50), kBackground);
  std::filesystem::remove(file);
}

// A large opaque sprite drawn scaled (a backdrop) looks the same in every frame, wherever it is moved: over
// all of the output, or leaving margins where what lies beneath still shows.
TEST_F(RenderTest, ABackdropScaledOverTheOutputLooksTheSameEveryFrame) {
  Put(Square(), {-4.5f, 4.5f}, 0).transform().SetLocalScale({0.4f, 0.4f, 1});  // pixels 3..6 × 3..6
  SpriteRenderer& backdrop = Put(Square(true), {0, 0}, 1);
  backdrop.transform().SetLocalScale({12, 12, 1});  // 120 × 120: red left of x 50, blue from it
  for (int frame = 0; frame < 3; ++frame) {
    const RgbaImage picture = render->Capture(engine);
    EXPECT_EQ(PixelAt(picture, 0, 0), kRed) << frame;
    EXPECT_EQ(PixelAt(picture, 49, 99), kRed) << frame;
    EXPECT_EQ(PixelAt(picture, 50, 0), kBlue) << frame;
    EXPECT_EQ(PixelAt(picture, 99, 99), kBlue) << frame;
  }
  backdrop.transform().SetPosition({2, 0});
  backdrop.transform().SetLocalScale({6, 6, 1});  // 60 × 60 on pixels 40..99 × 20..79
  for (int frame = 0; frame < 2; ++frame) {
    const RgbaImage picture = render->Capture(engine);
    EXPECT_EQ(PixelAt(picture, 40, 20), kRed) << frame;
    EXPECT_EQ(PixelAt(picture, 70, 79), kBlue) << frame;
    EXPECT_EQ(PixelAt(picture, 39, 50), kBackground) << frame;
    EXPECT_EQ(PixelAt(picture, 50, 80), kBackground) << frame;
    EXPECT_EQ(PixelAt(picture, 4, 4), kRed) << frame;  // the small sprite beneath
  }
}

// A sprite of opaque and clear pixels drawn scaled in the same place again (a button) shows the same pixels
// as a renderer that never drew it before, at fractional places and sizes, and after it moved.
TEST(RendererTest, AScaledSpriteOfOpaqueAndClearPixelsLooksTheSameEveryFrame) {
  RgbaImage holed(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      std::uint8_t* p = holed.At(x, y);
      p[1] = static_cast<std::uint8_t>(25 * x);
      p[3] = (x + 2 * y) % 3 == 0 ? 0 : 255;
    }
  }
  const Sprite button = Sprite::Whole(Texture::Create(std::move(holed)), "holed", 10);
  const Sprite under = Square(true);
  const auto draw = [&](Renderer& renderer, const ScreenRect& at) {
    SpriteDraw how;
    renderer.BeginFrame({0, 0, 0, 1});
    how.dest = {0, 0, 100, 100};
    renderer.Draw(under, how);
    how.dest = at;
    renderer.Draw(button, how);
    RgbaImage picture = renderer.ReadPixels();
    renderer.EndFrame();
    return picture;
  };
  const ScreenRect places[] = {{38.45f, 40.2f, 23.7f, 23.7f},
                               {20.15f, 3.5f, 15.5f, 15.49f},
                               {82.5f, 1.0f, 13.0f, 13.0f},
                               {90.5f, 50.0f, 15.0f, 15.0f},
                               {1.99f, 70.01f, 27.3f, 11.1f}};
  auto renderer = Renderer::CreateOffscreen(100, 100);
  for (std::size_t i = 0; i < std::size(places); ++i) {
    const RgbaImage fresh = draw(*Renderer::CreateOffscreen(100, 100), places[i]);
    // The second frame in one place makes the kept picture, the third shows it again.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(draw(*renderer, places[i]).pixels, fresh.pixels) << "place " << i << ", frame " << frame;
    }
  }
}

SpriteDraw Over(ScreenRect dest) {
  SpriteDraw how;
  how.dest = dest;
  return how;
}

// A 128 × 96 picture whose pixel (x, y) has the alpha the pattern gives, its colour varying with the place.
constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 96;
using AlphaPattern = std::uint8_t (*)(int x, int y);

struct PictureCase {
  const char* name;
  AlphaPattern alpha;
  int tolerance = 0;  // per channel: partly clear pixels blend with another rounding from a picture
};

const PictureCase kPictureCases[] = {
    {"opaque", [](int, int) -> std::uint8_t { return 255; }},
    {"clear", [](int, int) -> std::uint8_t { return 0; }},
    {"a checker of four blocks",
     [](int x, int y) -> std::uint8_t { return (x / 64 + y / 48) % 2 ? 255 : 0; }},
    {"steps narrowing downwards",
     [](int x, int y) -> std::uint8_t { return x < (y < 48 ? 64 : 32) ? 255 : 0; }},
    {"an opaque ring",
     [](int x, int y) -> std::uint8_t { return x < 8 || x >= 120 || y < 6 || y >= 90 ? 255 : 0; }},
    {"a fine checker", [](int x, int y) -> std::uint8_t { return (x + y) % 2 ? 255 : 0; }},
    {"one pixel half clear", [](int x, int y) -> std::uint8_t { return x == 17 && y == 4 ? 128 : 255; }, 1},
};

// A cached picture is shown with the pixels that drawing what it holds straight into the output gives,
// whatever mix of opaque, clear and partly clear pixels it holds, wherever it lies, clipped or faded.
TEST(RendererTest, ACachedPictureShowsWhatDrawingItsContentStraightAwayShows) {
  constexpr int kOutput = 200;
  const Sprite under = Square(true);
  struct Placing {
    int x, y;
    std::optional<ScreenRect> clip;
    float alpha;
  };
  const Placing placings[] = {{30, 35, std::nullopt, 1},
                              {-12, 150, std::nullopt, 1},
                              {120, -9, std::nullopt, 1},
                              {10, 10, ScreenRect{22.5f, 15, 70, 60}, 1},
                              {50, 50, std::nullopt, 0.5f}};
  const PixelRect whole{0, 0, kPictureWidth, kPictureHeight};
  for (const PictureCase& pictureCase : kPictureCases) {
    RgbaImage pixels(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        std::uint8_t* p = pixels.At(x, y);
        p[0] = static_cast<std::uint8_t>(2 * x);
        p[1] = static_cast<std::uint8_t>(2 * y);
        p[2] = 200;
        p[3] = pictureCase.alpha(x, y);
      }
    }
    const auto content = Texture::Create(std::move(pixels));
    const auto picture = CachedPicture::Create();
    auto cached = Renderer::CreateOffscreen(kOutput, kOutput);
    auto straight = Renderer::CreateOffscreen(kOutput, kOutput);
    for (const Placing& at : placings) {
      const ScreenRect dest{static_cast<float>(at.x), static_cast<float>(at.y), kPictureWidth,
                            kPictureHeight};
      const auto draw = [&](Renderer& renderer, bool fromPicture) {
        renderer.BeginFrame({0, 0, 0, 1});
        renderer.Draw(under, Over({0, 0, kOutput, kOutput}));
        if (fromPicture) {
          renderer.BeginPicture(picture, kPictureWidth, kPictureHeight);
          renderer.DrawRegion(*content, whole, {0, 0, kPictureWidth, kPictureHeight}, Color::White());
          renderer.EndPicture();
        }
        if (at.clip) renderer.PushClip(*at.clip);
        const Color tint{1, 1, 1, at.alpha};
        if (fromPicture) {
          EXPECT_TRUE(renderer.DrawPicture(*picture, at.x, at.y, tint));
        } else {
          renderer.DrawRegion(*content, whole, dest, tint);
        }
        if (at.clip) renderer.PopClip();
        RgbaImage shown = renderer.ReadPixels();
        renderer.EndFrame();
        return shown;
      };
      const RgbaImage shown = draw(*cached, true);
      const RgbaImage expected = draw(*straight, false);
      int worst = 0;
      for (std::size_t i = 0; i < shown.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int{shown.pixels[i]} - int{expected.pixels[i]}));
      EXPECT_LE(worst, pictureCase.tolerance) << pictureCase.name << " at " << at.x << ", " << at.y;
    }
  }
}

// A partly clear sprite of one colour drawn scaled (a panel's middle) shows the pixels of a scaled blend: the
// same as a sprite that differs from it only in its top-left pixel, away from where that pixel lands.
TEST(RendererTest, APartlyClearSpriteOfOneColourBlendsAsAnyScaledSpriteDoes) {
  constexpr int kSide = 4;
  const auto sprite = [](bool odd) {
    RgbaImage pixels(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        std::uint8_t* p = pixels.At(x, y);
        const bool other = odd && x == 0 && y == 0;
        p[0] = other ? 10 : 200;
        p[1] = 90;
        p[2] = other ? 10 : 230;
        p[3] = other ? 250 : 230;
      }
    }
    return Sprite::Whole(Texture::Create(std::move(pixels)), "panel", 10);
  };
  const Sprite uniform = sprite(false);
  const Sprite odd = sprite(true);
  const Sprite under = Square(true);
  struct Case {
    ScreenRect dest;
    Color tint;
    std::optional<ScreenRect> clip;
    bool sliver = false;  // a clip leaves so little that the scaled draw shows nothing
  };
  const Case cases[] = {{{10, 10, 64, 48}, Color::White(), std::nullopt},
                        {{20.6f, 30.3f, 41.7f, 9.9f}, Color::White(), std::nullopt},
                        {{-20.5f, 70, 50, 50}, Color::White(), std::nullopt},
                        {{30, 20, 40, 40}, {0.5f, 1, 0.3f, 0.95f}, std::nullopt},
                        {{30, 20, 40, 40}, {1, 1, 1, 0.4f}, std::nullopt},
                        {{5, 5, 90, 90}, Color::White(), ScreenRect{33.5f, 12, 30, 61}},
                        {{10, 41.3f, 80, 44.2f}, Color::White(), ScreenRect{0, 0, 100, 62.5f}},
                        {{10, 40, 80, 44}, Color::White(), ScreenRect{0, 0, 100, 44}, true},
                        {{10, 11, 80, 30}, Color::White(), ScreenRect{0, 0, 100, 62.5f}}};
  for (const Case& c : cases) {
    const auto draw = [&](const Sprite* drawn) {
      auto renderer = Renderer::CreateOffscreen(100, 100);
      renderer->BeginFrame({0, 0, 0, 1});
      renderer->Draw(under, Over({0, 0, 100, 100}));
      if (c.clip) renderer->PushClip(*c.clip);
      SpriteDraw how = Over(c.dest);
      how.tint = c.tint;
      if (drawn) renderer->Draw(*drawn, how);
      if (c.clip) renderer->PopClip();
      return renderer->ReadPixels();
    };
    const RgbaImage shown = draw(&uniform);
    const RgbaImage expected = draw(&odd);
    const RgbaImage bare = draw(nullptr);
    // Where the odd pixel may land: the first quarter of the destination across and down, and a pixel more.
    const float oddRight = c.dest.x + c.dest.w / kSide + 1;
    const float oddBottom = c.dest.y + c.dest.h / kSide + 1;
    int differing = 0;
    int covered = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const bool nearOdd = static_cast<float>(x) < oddRight && static_cast<float>(y) < oddBottom;
        const bool same = std::equal(shown.At(x, y), shown.At(x, y) + 4, expected.At(x, y));
        if (!nearOdd && !same) ++differing;
        if (!std::equal(shown.At(x, y), shown.At(x, y) + 4, bare.At(x, y))) ++covered;
      }
    }
    EXPECT_EQ(differing, 0) << c.dest.x << ", " << c.dest.y;
    if (!c.sliver) {
      EXPECT_GT(covered, 100) << c.dest.x << ", " << c.dest.y;
    }
  }
}

// The frame's clear colour shows wherever nothing is drawn over it, also in a frame after one that a
// backdrop covered, and when the frame begins by drawing into a cached picture.
TEST(RendererTest, TheClearColourShowsWhereNothingIsDrawn) {
  constexpr std::uint32_t kGrey = 0x808080ff;
  const Sprite backdrop = Square(true);
  const Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
  auto renderer = Renderer::CreateOffscreen(100, 100);
  const auto frame = [&](bool withBackdrop, bool intoPicture) {
    renderer->BeginFrame(grey);
    if (intoPicture) {
      const auto picture = CachedPicture::Create();
      renderer->BeginPicture(picture, 10, 10);
      renderer->Draw(backdrop, Over({0, 0, 10, 10}));
      renderer->EndPicture();
    }
    // Twice the same scaled draw: the second frame keeps it scaled over all of the output.
    if (withBackdrop) renderer->Draw(backdrop, Over({-5, -5, 110, 110}));
    RgbaImage shown = renderer->ReadPixels();
    renderer->EndFrame();
    return shown;
  };
  const auto at = [](const RgbaImage& shown) {
    const std::uint8_t* p = shown.At(99, 50);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  };
  EXPECT_EQ(at(frame(false, false)), kGrey);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(at(frame(true, false)), kBlue) << i;
  EXPECT_EQ(at(frame(false, true)), kGrey);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(at(frame(true, false)), kBlue) << i;
  EXPECT_EQ(at(frame(false, false)), kGrey);
}

// Pictures asked for ahead are decoded on another thread, with nothing drawing them; not where only captures
// are drawn (headless runs decode only what they photograph).
TEST(RenderSystemTest, DecodesPicturesAheadOnAWorkerUnlessOnlyCapturesAreDrawn) {
  for (const bool onlyCaptures : {false, true}) {
    std::thread::id decodedOn;
    const auto texture = Texture::CreateDecodedOnUse(2, 2, [&decodedOn] {
      decodedOn = std::this_thread::get_id();
      return std::optional<RgbaImage>(RgbaImage(2, 2));
    });
    {
      RenderSystem render(Renderer::CreateOffscreen(8, 8));
      render.SetDrawOnlyCaptures(onlyCaptures);
      render.DecodeAhead({texture});
    }  // the system waits for its worker as it goes
    EXPECT_EQ(texture->decoded(), !onlyCaptures);
    if (!onlyCaptures) {
      EXPECT_NE(decodedOn, std::this_thread::get_id());
    }
  }
}

TEST_F(RenderTest, ResizeListenersHearNewSizesOnce) {
  std::vector<std::pair<int, int>> heard;
  const int id = render->AddResizeListener([&](int w, int h) { heard.emplace_back(w, h); });
  render->Capture(engine);
  render->renderer().ResizeOffscreen(160, 90);
  render->Capture(engine);
  render->Capture(engine);
  render->RemoveResizeListener(id);
  render->renderer().ResizeOffscreen(90, 160);
  render->Capture(engine);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{160, 90}}));
  EXPECT_EQ(camera->pixelWidth(), 90);
}

}  // namespace
}  // namespace orv
