/*
 * Moves a content rectangle by drag, wheel, keyboard focus and leftover speed, keeping it within
 * the view's edges as the movement type asks. The drag events set the position directly while
 * LateUpdate samples the speed; after the release LateUpdate coasts, springs back or clamps.
 * Positions are canvas units with y up, while the edges are compared in screen pixels with y down.
 * MoveContent lays the canvas out after each change, because Overshoot reads the screen rectangles
 * of the last layout.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"

namespace orv {

namespace {

// Resistance when dragged past an edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it: 100 units past the edge of a view of 400 give
  // about 48.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1 : 1);
}

// A critically damped spring towards target (the usual smooth-damp of game engines).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for long frames too.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // A step that would cross the target ends on it with no speed left, so the spring does not swing
  // out on the other side.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

RectTransform* ScrollView::View() const {
  return viewport ? viewport.get() : GetComponent<RectTransform>();
}

Vec2 ScrollView::Overshoot(Vec2 delta) const {
  const RectTransform* view = View();
  const RectTransform* body = content.get();
  if (!view || !body) return {};
  const ScreenRect v = view->screenRect();
  ScreenRect c = body->screenRect();
  const Vec2 scale = body->pixelScale();
  c.x += delta.x * scale.x;
  // Moving up in canvas units lowers the screen y; the minus on the vertical result below turns it
  // back.
  c.y -= delta.y * scale.y;
  Vec2 offset;
  // A content smaller than the view is held at the view's near edge (left, top).
  auto axis = [](float viewMin, float viewSize, float min, float size) {
    const float max = min + std::max(size, viewSize);
    // For a view from 0 to 300, a content starting at 20 must go back by 20, and one ending at 250
    // must go on by 50. The small tolerance keeps rounding from counting as an overshoot.
    if (min > viewMin + 0.001f) return viewMin - min;
    if (max < viewMin + viewSize - 0.001f) return viewMin + viewSize - max;
    return 0.0f;
  };
  if (horizontal && scale.x != 0) offset.x = axis(v.x, v.w, c.x, c.w) / scale.x;
  if (vertical && scale.y != 0) offset.y = -axis(v.y, v.h, c.y, c.h) / scale.y;
  return offset;
}

void ScrollView::MoveContent(Vec2 position) {
  RectTransform* body = content.get();
  if (!body) return;
  const Vec2 now = body->anchoredPosition();
  // A locked axis keeps its present coordinate, so callers may pass a full position.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  body->SetAnchoredPosition(position);
  if (auto* canvas = gameObject().GetComponentInParent<Canvas>()) canvas->UpdateLayout();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  const RectTransform* view = View();
  // The first pointer owns the drag; a second finger is ignored here, and its later events fail
  // the id checks.
  if (!view || !content || dragging_) return;
  dragging_ = true;
  pointerId_ = event.pointerId;
  // From where the finger went down, so the content keeps under it through the drag threshold.
  pointerStart_ = view->ScreenToLocal(event.pressPosition);
  contentStart_ = content->anchoredPosition();
  velocity_ = {};
  onBeginDrag.Invoke(event);
}

void ScrollView::OnDrag(PointerEventData& event) {
  const RectTransform* view = View();
  if (!dragging_ || event.pointerId != pointerId_ || !view || !content) return;
  // Worked out from the start of the drag rather than summed from deltas, so what an edge holds
  // back is not lost and the content meets the finger again on the way back.
  Vec2 position = contentStart_ + (view->ScreenToLocal(event.position) - pointerStart_);
  const Vec2 now = content->anchoredPosition();
  const Vec2 over = Overshoot(position - now);
  // This puts the content on the edge; for Elastic the lines below let it out again by the damped
  // part.
  if (movementType != MovementType::Unrestricted) position += over;
  if (movementType == MovementType::Elastic) {
    // Past an edge the content follows the pointer less and less.
    position.x -= RubberDelta(over.x, view->size().x);
    position.y -= RubberDelta(over.y, view->size().y);
  }
  MoveContent(position);
  onDrag.Invoke(event);
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  if (!dragging_ || event.pointerId != pointerId_) return;
  // Cleared before the event, so listeners already see dragging() as false and can set a velocity
  // that LateUpdate will use.
  dragging_ = false;
  onEndDrag.Invoke(event);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  // Keeps a position from before the pause from being read as speed afterwards.
  hasPrevious_ = false;
}

void ScrollView::FollowFocus() {
  const auto* navigator = engine().GetSystem<FocusNavigator>();
  Button* focused = navigator && navigator->showFocus() ? navigator->focused() : nullptr;
  // Acts only when the focus changes, so the user can still scroll away from a focused button.
  if (focused == lastFocus_.get()) return;
  lastFocus_ = focused ? Ref<Button>(*focused) : Ref<Button>();
  RectTransform* body = content.get();
  const RectTransform* view = View();
  const auto* rect = focused ? focused->GetComponent<RectTransform>() : nullptr;
  if (!body || !view || !rect) return;
  const GameObject* o = &focused->gameObject();
  while (o && o != &body->gameObject()) o = o->parent();
  // The climb passed the root without meeting the content, so the button belongs elsewhere.
  if (!o) return;
  const ScreenRect r = rect->screenRect();
  const ScreenRect v = view->screenRect();
  const Vec2 scale = body->pixelScale();
  Vec2 shift;  // in screen pixels, y down
  if (r.x < v.x) shift.x = v.x - r.x;
  // For a button larger than the view this overrides the left edge, as the bottom check overrides
  // the top.
  if (r.x + r.w > v.x + v.w) shift.x = (v.x + v.w) - (r.x + r.w);
  if (r.y < v.y) shift.y = v.y - r.y;
  if (r.y + r.h > v.y + v.h) shift.y = (v.y + v.h) - (r.y + r.h);
  if (shift == Vec2{}) return;
  velocity_ = {};
  // With 2 pixels per unit, a button 60 pixels below the view gives a shift of -60 and moves the
  // content up by 30 units.
  const Vec2 units{scale.x != 0 ? shift.x / std::abs(scale.x) : 0,
                   scale.y != 0 ? -shift.y / std::abs(scale.y) : 0};
  MoveContent(body->anchoredPosition() + units);
}

void ScrollView::FollowWheel() {
  auto* input = engine().GetSystem<InputSystem>();
  if (!input || input->wheelThisFrame() == 0 || !input->hoverPosition() || !content) return;
  // Only the nearest view with a wheel above what the pointer is over: a strip inside a list takes it.
  const Graphic* hit = PointerDispatcher::RaycastAll(engine(), *input->hoverPosition());
  const GameObject* o = hit ? &hit->gameObject() : nullptr;
  for (; o; o = o->parent()) {
    const auto* view = o->GetComponent<ScrollView>();
    if (view && view->wheelStep > 0) break;
  }
  // The climb stops at the nearest view with a wheel step, or at none; any other view leaves the
  // wheel alone.
  if (o != &gameObject()) return;
  float notches = std::round(input->wheelThisFrame());
  // A fraction too small to round still counts as one notch: 0.3 becomes 1.
  if (notches == 0) notches = input->wheelThisFrame() > 0 ? 1 : -1;
  // Away from the user shows what lies before: the content moves right, or down.
  Vec2 delta{horizontal ? notches * wheelStep : 0, vertical ? -notches * wheelStep : 0};
  input->UseWheel();
  // Shortens the step at an edge: with 40 units hidden, a step of 100 is corrected by -60.
  delta += Overshoot(delta);
  velocity_ = {};
  MoveContent(content->anchoredPosition() + delta);
}

void ScrollView::LateUpdate() {
  RectTransform* body = content.get();
  if (!body) return;
  if (wheelStep > 0 && !dragging_) FollowWheel();
  if (followFocus && !dragging_) FollowFocus();
  const float dt = time().unscaledDeltaTime;
  // Read after the wheel and focus have moved the content, so the motion below starts from where
  // they left it.
  const Vec2 position = body->anchoredPosition();
  if (dragging_) {
    if (inertia && dt > 0 && hasPrevious_) {
      const Vec2 fresh = (position - previous_) / dt;
      // Blends the frame's speed in to smooth out jitter: at 0.016 s it weighs 0.16, and from 0.1
      // s on it replaces the old speed.
      velocity_ = velocity_ + (fresh - velocity_) * std::min(dt * 10, 1.0f);
    }
  } else if (dt > 0) {
    const Vec2 over = Overshoot({});
    Vec2 next = position;
    float* speeds[2] = {&velocity_.x, &velocity_.y};
    const float offsets[2] = {over.x, over.y};
    float* coords[2] = {&next.x, &next.y};
    // Each axis decides for itself, so one can spring back while the other coasts. Raising the
    // rate to dt makes the slowdown independent of the frame rate: two steps of half a second
    // equal one of a second.
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offsets[a] != 0) {
        *coords[a] = SmoothDamp(*coords[a], *coords[a] + offsets[a], *speeds[a], elasticity, dt);
      } else if (inertia) {
        *speeds[a] *= std::pow(decelerationRate, dt);
        // The decay alone never reaches zero, so a crawl below one unit per second is cut off.
        if (std::abs(*speeds[a]) < 1) *speeds[a] = 0;
        *coords[a] += *speeds[a] * dt;
      } else {
        *speeds[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The screen rectangles still show the old position, so the planned step is passed as the
      // delta; an axis that hits its edge loses its speed.
      const Vec2 back = Overshoot(next - position);
      next += back;
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    MoveContent(next);
  }
  // Stored after the move and also during a drag, as the base for the next speed sample.
  previous_ = body->anchoredPosition();
  hasPrevious_ = true;
}

}  // namespace orv
