/*
 * Draws text into an offscreen picture and judges it by the box around its bright pixels, so no
 * reference pictures are needed. TextTest::Draw clears the frame, draws and reads it back, and
 * InkOf turns the pixels into the box that the tests compare. Line breaking and the line cache are
 * asked of the text renderer directly.
 */
#include <gtest/gtest.h>

#include "platform/render/TextRenderer.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

// The box around every pixel brighter than the background.
struct Ink {
  // Start values that any pixel replaces: min() lowers the first two, max() raises the others.
  // Until then right is -1, which any() takes as empty.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};

// Looks at one channel, red by default. Pixels at 128 or below, such as faint glyph edges, don't
// count.
Ink InkOf(const RgbaImage& image, std::uint8_t channel = 0) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y)[channel] > 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

class TextTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that the size is there when it runs; it matches Draw's default
    // rectangle.
    width = 400;
    height = 200;
    PresentationTest::SetUp();
  }
  // Returns the red ink only. The frame stays readable afterwards, so a test can call ReadPixels()
  // again for another channel.
  Ink Draw(std::string_view text, TextStyle style, ScreenRect rect = {0, 0, 400, 200}) {
    Renderer& r = render->renderer();
    r.BeginFrame(Color::Black());
    render->text().Draw(r, text, rect, style);
    return InkOf(r.ReadPixels());
  }
};

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
  TextStyle style;
  style.pixelSize = 30;
  struct Case {
    TextAnchor anchor;
    bool nearLeft, nearRight, nearTop, nearBottom;
  };
  for (const Case& c : {Case{TextAnchor::UpperLeft, true, false, true, false},
                        Case{TextAnchor::MiddleCenter, false, false, false, false},
                        Case{TextAnchor::LowerRight, false, true, false, true}}) {
    style.alignment = c.anchor;
    const Ink ink = Draw("Orvello", style);
    // A blank picture has no ink near any edge and would otherwise pass the centred case.
    ASSERT_TRUE(ink.any());
    EXPECT_EQ(ink.left < 10, c.nearLeft) << static_cast<int>(c.anchor);
    EXPECT_EQ(ink.right > 389, c.nearRight) << static_cast<int>(c.anchor);
    EXPECT_EQ(ink.top < 12, c.nearTop) << static_cast<int>(c.anchor);
    EXPECT_EQ(ink.bottom > 185, c.nearBottom) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, LineBreaksAndWrappingMakeMoreLines) {
  TextStyle style;
  style.pixelSize = 20;
  TextRenderer& text = render->text();
  // The empty line between two breaks is kept, and "\r\n" below counts as one break.
  EXPECT_EQ(text.BreakLines("one\ntwo\n\nfour", style, 0),
            (std::vector<std::string>{"one", "two", "", "four"}));
  EXPECT_EQ(text.BreakLines("line\r\nnext", style, 0), (std::vector<std::string>{"line", "next"}));
  const auto wrapped = text.BreakLines("You have unclocked successfull", style, 120);
  EXPECT_GT(wrapped.size(), 1u);
  for (const auto& line : wrapped) EXPECT_LE(text.Measure(line, style, 0).x, 120) << line;
  style.wrap = false;
  EXPECT_EQ(text.BreakLines("You have unclocked successfull", style, 120).size(), 1u);

  style.wrap = true;
  const Ink one = Draw("X", style);
  const Ink two = Draw("X\nX", style);
  // Holds for text anchored at the top: centred, the second line would lower the bottom by only
  // half a line.
  EXPECT_NEAR(two.bottom - one.bottom, text.LineHeight(style), 1.5);
}

TEST_F(TextTest, ColourTintsAndOutlineSurroundsTheGlyphs) {
  TextStyle style;
  style.pixelSize = 40;
  style.color = {0, 1, 0, 1};
  EXPECT_FALSE(Draw("H", style).any());  // no red at all
  Renderer& r = render->renderer();
  const Ink green = InkOf(r.ReadPixels(), 1);
  ASSERT_TRUE(green.any());
  style.outlineWidth = 3;
  style.outlineColor = {1, 0, 0, 1};
  Draw("H", style);
  const Ink ring = InkOf(r.ReadPixels(), 0);
  ASSERT_TRUE(ring.any());
  // The fill has no red, so the red ink is the outline alone. One of its 3 pixels is allowed for
  // soft edges.
  EXPECT_LE(ring.left, green.left - 2);
  EXPECT_GE(ring.right, green.right + 2);
}

TEST_F(TextTest, CacheKeepsDrawnLinesAndDropsUnusedOnes) {
  TextStyle style;
  TextRenderer& text = render->text();
  Draw("first\nsecond", style);
  EXPECT_EQ(text.cachedLines(), 2u);
  Draw("first", style);
  EXPECT_EQ(text.cachedLines(), 2u);
  // Lines are cached one by one. "first" is used in each round, while "second" goes unused past
  // the limit of 2 given to EndFrame.
  for (int i = 0; i < 3; ++i) {
    Draw("first", style);
    text.EndFrame(2);
  }
  EXPECT_EQ(text.cachedLines(), 1u);
}

}  // namespace
}  // namespace orv
