/*
 * Keeps a horizontal scroll view resting on whole tiles. LateUpdate first fits the view, since the
 * number of visible tiles bounds the scrolling and its width places the buttons; then it follows a
 * drag, eases towards target_, or snaps after a foreign move. target_ is the first tile to show
 * and moving_ tells whether the content is still on its way. ScrollBy only sets these two, and
 * later frames do the moving.
 */
#include "platform/ui/TileStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace orv {

namespace {

constexpr float kSettleRate = 12;  // of the distance left, per second
constexpr float kSnapped = 0.5f;   // canvas units

}  // namespace

void TileStrip::Awake() {
  scroll_ = GetComponent<ScrollView>();
  if (!scroll_) return;
  scroll_->horizontal = true;
  scroll_->vertical = false;
  scroll_->inertia = false;
  scroll_->movementType = ScrollView::MovementType::Clamped;
  // One notch moves one tile, using the tile width and spacing as they stand when Awake runs.
  scroll_->wheelStep = Step();
}

RectTransform* TileStrip::Content() const {
  return scroll_ ? scroll_->content.get() : nullptr;
}

float TileStrip::Step() const {
  const RectTransform* content = Content();
  const auto* group = content ? content->GetComponent<LayoutGroup>() : nullptr;
  return tileWidth + (group ? group->spacing : 0);
}

float TileStrip::Padding() const {
  const RectTransform* content = Content();
  const auto* group = content ? content->GetComponent<LayoutGroup>() : nullptr;
  return group ? group->padding.left : 0;
}

int TileStrip::tileCount() const {
  const RectTransform* content = Content();
  if (!content) return 0;
  const auto& children = content->gameObject().children();
  return static_cast<int>(std::count_if(children.begin(), children.end(),
                                        [](const GameObject* child) { return child->activeSelf(); }));
}

float TileStrip::Left() const {
  const RectTransform* content = Content();
  // The content's left edge from its anchor point, whatever its pivot: x 250 with pivot 0.5 and
  // width 500 gives 0.
  return content ? content->anchoredPosition().x - content->pivot.x * content->sizeDelta.x : 0;
}

void TileStrip::SetLeft(float left) {
  RectTransform* content = Content();
  if (!content) return;
  content->SetAnchoredPosition(
      {left + content->pivot.x * content->sizeDelta.x, content->anchoredPosition().y});
  if (auto* canvas = gameObject().GetComponentInParent<Canvas>()) canvas->UpdateLayout();
}

int TileStrip::LastFirst() const {
  // The last tile then stands at the view's right end; when all tiles fit, this is 0 and nothing
  // scrolls.
  return std::max(0, tileCount() - visible_);
}

int TileStrip::Nearest() const {
  // A left edge of -170 with a step of 110 is 1.55 tiles along and rounds to tile 2.
  return std::clamp(static_cast<int>(std::lround(-Left() / Step())), 0, LastFirst());
}

void TileStrip::ScrollBy(int tiles) {
  target_ = std::clamp(target_ + tiles, 0, LastFirst());
  moving_ = true;
}

float TileStrip::ButtonRoom() const {
  // One button's width stands for both sides, the previous one's if it is set.
  const Button* button = previousButton ? previousButton.get() : nextButton.get();
  const auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.x + buttonGap : 0;
}

// As many whole tiles as the parent's width holds beside a button on either side; the view starts after the
// left one's room, so that the first tile stays near the parent's left edge.
void TileStrip::FitView() {
  auto* view = GetComponent<RectTransform>();
  const auto* parent =
      view && gameObject().parent() ? gameObject().parent()->GetComponent<RectTransform>() : nullptr;
  if (!parent) return;
  const float room = parent->size().x;
  const float buttons = ButtonRoom();
  // A parent of 800, 50 per button, padding 20 and a step of 110 leave 680 / 110, so 6 tiles; a
  // narrow parent still gets one.
  visible_ = std::max(1, static_cast<int>((room - 2 * buttons - Padding()) / Step()));
  const float width = Padding() + static_cast<float>(visible_) * Step();
  // Written as a difference from the parent's width, for a view stretched across it: in the same
  // example the width is 680, so -120.
  const Vec2 size{std::min(0.0f, width - room), view->sizeDelta.y};
  // The offset between the two centres: 50 + 340 - 400 is -10, so the view runs from 50 to 730.
  const Vec2 at{buttons + width / 2 - room / 2, view->anchoredPosition().y};
  if (view->sizeDelta == size && view->anchoredPosition() == at) return;
  view->sizeDelta = size;
  view->SetAnchoredPosition(at);
  // PlaceButtons reads the view's laid-out size in this same frame, so the layout cannot wait.
  if (auto* canvas = gameObject().GetComponentInParent<Canvas>()) canvas->UpdateLayout();
}

void TileStrip::PlaceButtons() {
  const auto* view = GetComponent<RectTransform>();
  if (!view) return;
  const float centre = view->anchoredPosition().x;
  const float edge = view->size().x / 2;
  const auto place = [&](Button* button, bool shown, float side) {
    if (!button) return;
    button->gameObject().SetActive(shown);
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect) return;
    // With gap 10 and buttons 40 wide, that view puts them at -380 and 360, so the left one
    // touches the parent's edge.
    const float x = centre + side * (edge + buttonGap + rect->sizeDelta.x / 2);
    if (rect->anchoredPosition().x != x) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  };
  place(previousButton.get(), target_ > 0, -1);
  // Follows the target, not the content, so a button hides as soon as the last scroll starts.
  place(nextButton.get(), target_ < LastFirst(), 1);
}

void TileStrip::LateUpdate() {
  if (!Content()) return;
  FitView();
  const bool dragging = scroll_->dragging();
  if (dragging) {
    // The finger takes over from a scroll still under way.
    moving_ = false;
  } else if (wasDragging_) {
    // Makes the nearest tile the target and starts the easing, even if the target stays the same.
    ScrollBy(Nearest() - target_);
  }
  wasDragging_ = dragging;
  if (!dragging) {
    // Tiles may have gone or the view grown since the target was set.
    target_ = std::clamp(target_, 0, LastFirst());
    const float goal = -static_cast<float>(target_) * Step();
    const float left = Left();
    if (moving_) {
      // At 60 frames a second a fifth of the distance goes each frame: 100 left becomes 80, then
      // 64. The clamp keeps a long frame from shooting past the goal.
      const float next =
          left + (goal - left) * std::clamp(kSettleRate * time().unscaledDeltaTime, 0.0f, 1.0f);
      // Easing alone would never arrive, so the last half unit is closed by setting the goal
      // exactly.
      moving_ = std::abs(goal - next) >= kSnapped;
      SetLeft(moving_ ? next : goal);
    } else if (std::abs(goal - left) >= kSnapped) {
      // Moved by someone else (a placement, the wheel, the keys' focus): onto the nearest whole tile.
      target_ = Nearest();
      // Goes there at once, without easing.
      SetLeft(-static_cast<float>(target_) * Step());
    }
  }
  PlaceButtons();
}

}  // namespace orv
