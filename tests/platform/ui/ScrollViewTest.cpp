/*
 * Drags a masked scroll view with injected pointer events and checks how far its content moves,
 * how it glides on after the release, what holds it at the edges and when a press on a button
 * turns into a scroll. The content's anchored x is the scroll position: 0 at the left edge and 400
 * - 1200 = -800 at the far one.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuilder.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

// A 400 × 200 viewport centred on the screen (pixels 440..840 × 260..460) over a 1200-wide content row whose
// left edge starts at the viewport's.
class ScrollViewTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    Canvas& canvas = UiBuilder::CreateCanvas(engine, "Canvas");
    Image& view = UiBuilder::CreateImage(canvas.gameObject(), "View", {}, {0.5f, 0.5f}, {}, {400, 200});
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollView>();
    scroll->vertical = false;
    RectTransform& content = UiBuilder::CreateRect(view.gameObject(), "Content", {0, 0.5f}, {}, {1200, 200});
    // With anchor and pivot both at the left middle, an anchored x of 0 puts the content's left
    // edge on the viewport's.
    content.pivot = {0, 0.5f};
    scroll->content = content;
    item = &UiBuilder::CreateButton(content.gameObject(), "Item", {}, "1", {0, 0.5f}, {20, 0}, {100, 100});
    canvas.UpdateLayout();
  }
  float X() const { return scroll->content->anchoredPosition().x; }
  // Drags by dx pixels in `steps` frames.
  void Drag(float dx, int steps, bool release = true) {
    Vec2 at{700, 360};
    input->InjectPointer(0, PointerPhase::Down, at);
    Frames(1);
    for (int i = 0; i < steps; ++i) {
      at.x += dx / steps;
      input->InjectPointer(0, PointerPhase::Move, at);
      Frames(1);
    }
    if (release) {
      input->InjectPointer(0, PointerPhase::Up, at);
      Frames(1);
    }
  }
  ScrollView* scroll = nullptr;
  Button* item = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndInertiaDecays) {
  std::vector<std::string> events;
  scroll->onBeginDrag.AddListener([&](const PointerEventData&) { events.push_back("begin"); });
  scroll->onDrag.AddListener([&](const PointerEventData&) {
    // Notes a run of drag events once, so the list shows their order and not their number. Reading
    // the last entry relies on "begin" having come first.
    if (events.back() != "drag") events.push_back("drag");
  });
  scroll->onEndDrag.AddListener([&](const PointerEventData&) { events.push_back("end"); });
  Drag(-200, 5, false);
  EXPECT_FLOAT_EQ(X(), -200);
  EXPECT_TRUE(scroll->dragging());
  EXPECT_LT(scroll->velocity().x, -1000);  // 40 units a frame at 60 frames a second
  // 700 - 200 = 500: the pointer is let go where the last move left it.
  input->InjectPointer(0, PointerPhase::Up, {500, 360});
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag", "end"}));
  float speed = std::abs(scroll->velocity().x);
  float last = X();
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_LT(X(), last);  // still gliding on
    EXPECT_LT(std::abs(scroll->velocity().x), speed);
    speed = std::abs(scroll->velocity().x);
    last = X();
  }
  RunFor(10);
  EXPECT_EQ(scroll->velocity().x, 0);
  EXPECT_GE(X(), -800.5f);  // 1200 - 400: back at the far edge once settled
}

TEST_F(ScrollViewTest, EdgesHoldOrSpringBack) {
  scroll->movementType = ScrollView::MovementType::Clamped;
  // The content already rests at its left edge, so a drag to the right must not move it at all.
  Drag(150, 3);
  EXPECT_FLOAT_EQ(X(), 0);
  scroll->movementType = ScrollView::MovementType::Elastic;
  Drag(150, 3, false);
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), 150);  // follows less than the pointer past the edge
  input->InjectPointer(0, PointerPhase::Up, {850, 360});
  RunFor(2);
  EXPECT_NEAR(X(), 0, 0.5f);
  // Vertical scrolling is off since SetUp, so now a drag moves nothing.
  scroll->horizontal = false;
  Drag(-100, 3);
  EXPECT_NEAR(X(), 0, 0.5f);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  item->onClick.AddListener([&] { ++clicks; });
  input->InjectClick({510, 360});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // Moving 30 pixels starts a drag, which takes the press away from the button; the release must
  // then not count as a click.
  input->InjectPointer(0, PointerPhase::Down, {510, 360});
  input->InjectPointer(0, PointerPhase::Move, {480, 360});
  Frames(1);
  EXPECT_FALSE(item->pressed());
  input->InjectPointer(0, PointerPhase::Up, {480, 360});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(X(), 0);
  // Scrolled out of the viewport, the item cannot be pressed through the mask.
  scroll->StopMovement();
  scroll->content->SetAnchoredPosition({-600, 0});
  engine.FindObjectOfType<Canvas>()->UpdateLayout();
  // The item spans 20 to 120 from the content's left edge, so 70 is its middle, now left of the
  // viewport.
  input->InjectClick({scroll->content->screenRect().x + 70, 360});
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace orv
