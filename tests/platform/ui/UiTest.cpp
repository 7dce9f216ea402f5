/*
 * Checks canvas scaling, the placing of rectangles, clicks, listeners, tints, layout groups and
 * drawn pixels. Positions are given in canvas units with y upwards, while screen rectangles are
 * pixels with y downwards from the top left, so expected values often flip the sign of y.
 * Rectangles are read after a layout or a capture, and injected input takes effect in the frame
 * run after it.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

// Holds one canvas. The default button of 200 by 80 at its centre covers pixels 540 to 740 by 320
// to 400, which the literal click points in the tests rely on.
class UiTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    canvas = &UiBuilder::CreateCanvas(engine, "Canvas");
  }
  GameObject& root() { return canvas->gameObject(); }
  Button& MakeButton(Vec2 position = {0, 0}, Vec2 size = {200, 80}) {
    return UiBuilder::CreateButton(root(), "Button", {}, "OK", {0.5f, 0.5f}, position, size);
  }
  static Vec2 Centre(const RectTransform& rect) {
    const ScreenRect r = rect.screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // A single frame is enough for the press, the release and the click together.
  void Click(Vec2 at) {
    input->InjectClick(at);
    Frames(1);
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiTest, CanvasScalesFromTheReferenceWidth) {
  // Hangs from the top left corner, so a y of -10 means 10 units below the top edge, times the
  // factor.
  RectTransform& corner = UiBuilder::CreateRect(root(), "Corner", {0, 1}, {20, -10}, {100, 50});
  struct Case {
    int w, h;
    float factor;
  };
  // Here the width alone decides, over a reference of 1280: 2340 / 1280 = 1.828125, and 640 by 480
  // gives 0.5 whatever its height.
  for (const Case& c :
       {Case{1280, 720, 1}, Case{2560, 1440, 2}, Case{640, 480, 0.5f}, Case{2340, 1080, 1.828125f}}) {
    canvas->UpdateLayout(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
    const ScreenRect r = corner.screenRect();
    EXPECT_FLOAT_EQ(r.x, 20 * c.factor);
    EXPECT_FLOAT_EQ(r.y, 10 * c.factor);
    EXPECT_FLOAT_EQ(r.w, 100 * c.factor);
  }
  canvas->matchWidthOrHeight = 1;
  // At 1 the height alone decides: 720 / 720 = 1, though the screen is twice as wide as the
  // reference.
  canvas->UpdateLayout(2560, 720);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  // Expand keeps the whole reference on screen: the tighter axis decides.
  canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
  // The smaller of w / 1280 and h / 720 wins: 1024 by 768 gives 0.8 against 1.07, and 2340 by 1080
  // gives 1.5 against 1.83.
  for (const Case& c : {Case{1024, 768, 0.8f}, Case{2340, 1080, 1.5f}, Case{1920, 1080, 1.5f}}) {
    canvas->UpdateLayout(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor) << c.w << "x" << c.h;
  }
  // A factor set by hand overrules the screen size: 100 units become 150 pixels, where Expand
  // would have given about 78.
  canvas->SetScaleFactor(1.5f);
  canvas->UpdateLayout(1000, 1000);
  EXPECT_FLOAT_EQ(corner.screenRect().w, 150);
}

TEST_F(UiTest, AnchorsPivotsAndStretchPlaceRectangles) {
  RectTransform& panel = UiBuilder::CreateRect(root(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform& stretched = UiBuilder::CreateRect(panel.gameObject(), "Fill", {0.5f, 0.5f}, {}, {});
  // The insets go left, bottom, right, top. Inside the panel at 440, 260 that gives x 450, y 260 +
  // 40 = 300, width 400 - 40 = 360 and height 200 - 60 = 140.
  stretched.Stretch(10, 20, 30, 40);
  // The anchor is the bottom right corner and the pivot matches it: the right edge lies at 840 - 5
  // = 835 and the bottom at 460 - 5 = 455, so the tag starts at 785, 435.
  RectTransform& bottomRight = UiBuilder::CreateRect(panel.gameObject(), "Tag", {1, 0}, {-5, 5}, {50, 20});
  canvas->UpdateLayout(1280, 720);
  EXPECT_EQ(panel.screenRect(), (ScreenRect{440, 260, 400, 200}));
  EXPECT_EQ(stretched.screenRect(), (ScreenRect{450, 300, 360, 140}));
  EXPECT_EQ(bottomRight.screenRect(), (ScreenRect{785, 435, 50, 20}));
  // Moving the Transform (as tweens do) moves the rectangle; scaling scales it about its pivot, children too.
  panel.transform().SetLocalPosition({100, 50, 0});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  canvas->UpdateLayout(1280, 720);
  EXPECT_EQ(panel.anchoredPosition(), (Vec2{100, 50}));
  // The centre moves to 640 + 100 = 740 and 360 - 50 = 310, and half the size puts the corner at
  // 640, 260. The child's insets are halved as well: 10 becomes 5 and 40 becomes 20.
  EXPECT_EQ(panel.screenRect(), (ScreenRect{640, 260, 200, 100}));
  EXPECT_EQ(stretched.screenRect(), (ScreenRect{645, 280, 180, 70}));
  // The anchored position holds across a resize, the local position follows the new anchor point.
  canvas->UpdateLayout(2560, 1440);
  EXPECT_EQ(panel.anchoredPosition(), (Vec2{100, 50}));
  // The factor is now 2, which undoes the half scale in pixels: the size is 400 by 200 again,
  // about a centre at 1280 + 200 = 1480 and 720 - 100 = 620.
  EXPECT_EQ(panel.screenRect(), (ScreenRect{1280, 520, 400, 200}));
}

TEST_F(UiTest, ClickAtTheCentreRunsTheListenerOnce) {
  Button& button = MakeButton();
  int clicks = 0, presses = 0, releases = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.onPress.AddListener([&] { ++presses; });
  button.onRelease.AddListener([&] { ++releases; });
  canvas->UpdateLayout();
  Click(Centre(*button.GetComponent<RectTransform>()));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  Click({10, 10});  // beside it
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressOutsideReleaseMeansNoClick) {
  Button& button = MakeButton();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  const Vec2 centre{640, 360};
  input->InjectPointer(0, PointerPhase::Down, centre);
  Frames(1);
  EXPECT_TRUE(button.pressed());
  // The button ends at y 400, so the pointer is let go well below it.
  input->InjectPointer(0, PointerPhase::Move, {640, 600});
  input->InjectPointer(0, PointerPhase::Up, {640, 600});
  Frames(1);
  EXPECT_FALSE(button.pressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, DisabledButtonsAndBlockingImagesSwallowClicks) {
  Button& button = MakeButton();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.SetInteractable(false);
  Click({640, 360});
  EXPECT_EQ(clicks, 0);
  button.SetInteractable(true);

  // Made after the button and so on top of it. It covers 615 to 665 across, which takes the click
  // at 640 but leaves 700 to the button.
  Image& blocker = UiBuilder::CreateImage(root(), "Blocker", {}, {0.5f, 0.5f}, {}, {50, 50});
  blocker.SetColor(Color::Clear());  // invisible, still blocking
  Click({640, 360});
  EXPECT_EQ(clicks, 0);
  Click({700, 360});  // on the button, beside the blocker
  EXPECT_EQ(clicks, 1);
  blocker.raycastTarget = false;
  Click({640, 360});
  EXPECT_EQ(clicks, 2);
  // The image is hidden before it becomes a target again, so the next click gets through only
  // because the object is inactive.
  blocker.gameObject().SetActive(false);
  blocker.raycastTarget = true;
  Click({640, 360});
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiTest, TopmostOfOverlappingButtonsTakesTheClick) {
  Button& below = MakeButton();
  // Covers 580 to 780, so the point at 640 lies in both buttons and the one made later wins.
  Button& above = MakeButton({40, 0});
  int belowClicks = 0, aboveClicks = 0;
  below.onClick.AddListener([&] { ++belowClicks; });
  above.onClick.AddListener([&] { ++aboveClicks; });
  Click({640, 360});
  EXPECT_EQ(aboveClicks, 1);
  EXPECT_EQ(belowClicks, 0);
  Canvas& popup = UiBuilder::CreateCanvas(engine, "Popup", 10);
  // Fills the screen on a canvas above the first one and takes the click without having a
  // listener.
  UiBuilder::CreateImage(popup.gameObject(), "Dimmer", {}, {0.5f, 0.5f}, {}, {1280, 720});
  Click({640, 360});
  EXPECT_EQ(aboveClicks, 1);
}

TEST_F(UiTest, ListenersAreAddedRemovedAndClearedAndMayChangeTheListWhileCalled) {
  Button& button = MakeButton();
  std::vector<int> calls;
  // The returned id removes just this listener; removing it a second time finds nothing and
  // returns false.
  const int first = button.onClick.AddListener([&] { calls.push_back(1); });
  button.onClick.AddListener([&] { calls.push_back(2); });
  Click({640, 360});
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(button.onClick.RemoveListener(first));
  EXPECT_FALSE(button.onClick.RemoveListener(first));
  Click({640, 360});
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  button.onClick.RemoveAllListeners();
  // Clears the list from inside its own call. The call must still finish, and the second click
  // finds no listener, so 3 is noted only once.
  button.onClick.AddListener([&] {
    calls.push_back(3);
    button.onClick.RemoveAllListeners();
  });
  Click({640, 360});
  Click({640, 360});
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(UiTest, ButtonTintsFollowItsState) {
  Button& button = MakeButton();
  auto* image = button.GetComponent<Image>();
  // The half alpha belongs to the image and must show through whatever tint the button's state
  // adds.
  image->SetColor({1, 1, 1, 0.5f});
  EXPECT_EQ(image->drawColor(), (Color{1, 1, 1, 0.5f}));
  input->InjectPointer(0, PointerPhase::Down, {640, 360});
  Frames(1);
  EXPECT_EQ(image->stateTint(), button.colors.pressed);
  EXPECT_FLOAT_EQ(image->drawColor().a, 0.5f);
  input->InjectPointer(0, PointerPhase::Up, {640, 360});
  Frames(1);
  EXPECT_EQ(image->stateTint(), button.colors.normal);
  button.SetInteractable(false);
  // The tint follows at once, with no frame run in between.
  EXPECT_EQ(image->stateTint(), button.colors.disabled);
  EXPECT_EQ(image->color(), (Color{1, 1, 1, 0.5f}));  // the code's own colour is kept apart
}

TEST_F(UiTest, LayoutGroupsLineChildrenUpWithSpacingAndPadding) {
  RectTransform& row = UiBuilder::CreateRect(root(), "Row", {0, 1}, {0, 0}, {500, 100});
  auto& horizontal = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // Padding goes left, right, top, bottom, so the first item starts at 10, 5. The next ones follow
  // at 10 + 50 + 20 = 80 and 80 + 80 + 20 = 180.
  horizontal.padding = {10, 0, 5, 0};
  horizontal.spacing = 20;
  std::vector<RectTransform*> items;
  for (float w : {50.0f, 80.0f, 30.0f})
    items.push_back(&UiBuilder::CreateRect(row.gameObject(), "Item", {}, {}, {w, 40}));
  // An inactive child must take no room, neither in the line nor in the centring further down.
  UiBuilder::CreateRect(row.gameObject(), "Hidden", {}, {}, {1000, 40}).gameObject().SetActive(false);
  canvas->UpdateLayout(1280, 720);
  EXPECT_EQ(items[0]->screenRect(), (ScreenRect{10, 5, 50, 40}));
  EXPECT_EQ(items[1]->screenRect(), (ScreenRect{80, 5, 80, 40}));
  EXPECT_EQ(items[2]->screenRect(), (ScreenRect{180, 5, 30, 40}));
  horizontal.childAlignment = TextAnchor::MiddleCenter;
  canvas->UpdateLayout(1280, 720);
  // The items and two gaps take 160 + 40 = 200 of the 490 units the padding leaves. Downwards 95
  // are left, so y is 5 + (95 - 40) / 2 = 32.5.
  EXPECT_EQ(items[0]->screenRect(), (ScreenRect{10 + (490 - 200) / 2.0f, 32.5f, 50, 40}));

  RectTransform& column = UiBuilder::CreateRect(root(), "Column", {1, 1}, {0, 0}, {200, 400});
  auto& vertical = column.gameObject().AddComponent<VerticalLayoutGroup>();
  vertical.spacing = 4;
  vertical.padding = {8, 8, 0, 0};
  // Replaces the children's own width of 10 with 200 - 8 - 8 = 184, starting at 1080 + 8 = 1088.
  // Heights stay their own, so B follows at 30 + 4 = 34.
  vertical.childControlWidth = true;
  RectTransform& a = UiBuilder::CreateRect(column.gameObject(), "A", {}, {}, {10, 30});
  RectTransform& b = UiBuilder::CreateRect(column.gameObject(), "B", {}, {}, {10, 20});
  canvas->UpdateLayout(1280, 720);
  EXPECT_EQ(a.screenRect(), (ScreenRect{1088, 0, 184, 30}));
  EXPECT_EQ(b.screenRect(), (ScreenRect{1088, 34, 184, 20}));
}

TEST_F(UiTest, WidgetsDrawWhereTheyAre) {
  Image& image = UiBuilder::CreateImage(root(), "Red", {}, {0, 1}, {0, 0}, {100, 50});
  image.SetColor({1, 0, 0, 1});
  // Sits in the bottom right corner, pixels 980 to 1280 by 660 to 720, which is the area searched
  // for green.
  Text& label = UiBuilder::CreateText(root(), "Label", "Hello", 40, {1, 0}, {0, 0}, {300, 60});
  label.SetColor({0, 1, 0, 1});
  const RgbaImage picture = render->Capture(engine);
  // Pixels read as red, green, blue, alpha from the highest byte down: opaque red inside the
  // image, opaque black beside it.
  EXPECT_EQ(PixelAt(picture, 50, 25), 0xff0000ffu);
  EXPECT_EQ(PixelAt(picture, 150, 25), 0x000000ffu);
  int green = 0;
  for (int y = 660; y < 720; ++y) {
    for (int x = 980; x < 1280; ++x) green += picture.At(x, y)[1] > 200;
  }
  EXPECT_GT(green, 100);
}

// A nine-sliced panel on a canvas scaled by a fraction (1024 × 768 at the 720-line reference) has no gaps
// between its pieces.
TEST_F(UiTest, SlicedImagesHaveNoSeamsAtFractionalScales) {
  RgbaImage pixels(12, 12);
  for (int y = 0; y < 12; ++y) {
    // Every pixel is opaque red, so any other colour inside the drawn panel is a gap.
    for (int x = 0; x < 12; ++x) pixels.At(x, y)[0] = pixels.At(x, y)[3] = 255;
  }
  Sprite panel = Sprite::Whole(Texture::Create(std::move(pixels)), "panel");
  panel.border = {4, 4, 4, 4};
  Image& image = UiBuilder::CreateImage(root(), "Panel", panel, {0, 1}, {10.3f, -7.6f}, {301, 205});
  // No type was passed, so this makes sure the sprite is drawn in nine pieces; a single piece
  // would have no seams to look for.
  ASSERT_EQ(image.type, Image::Type::Sliced);
  canvas->SetScaleFactor(768.0f / 720.0f);
  const RgbaImage picture = render->Capture(engine);
  const ScreenRect r = image.rectTransform()->screenRect();
  int holes = 0;
  // Leaves out the outermost pixels, which the panel may cover only in part at a fractional
  // position.
  for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.h) - 1; ++y) {
    for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.w) - 1; ++x) {
      holes += PixelAt(picture, x, y) != 0xff0000ffu;
    }
  }
  EXPECT_EQ(holes, 0);
}

}  // namespace
}  // namespace orv
