/*
 * Turns a press on the ring into a direction and shows it with the knob. The first pointer down
 * owns the stick until it lifts or the component is disabled; its position is shaped into
 * pointerValue_, which Direction prefers over the keys. LateUpdate reads Direction to place the
 * knob.
 */
#include "platform/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

namespace orv {

// The locked axis is dropped before measuring, so it counts neither for the dead zone nor for the
// limit. Pushes longer than 1 are scaled down, as (3, 4) to (0.6, 0.8).
Vec2 Joystick::Shape(Vec2 raw, float zone) const {
  if (axes == Axes::Horizontal) raw.y = 0;
  if (axes == Axes::Vertical) raw.x = 0;
  const float length = raw.Length();
  if (length <= zone || length == 0) return {};
  return length > 1 ? raw / length : raw;
}

Vec2 Joystick::KeyDirection() const {
  if (!followKeys) return {};
  const auto* input = engine().GetSystem<InputSystem>();
  if (!input) return {};
  return Shape({input->GetAxisRaw("Horizontal"), input->GetAxisRaw("Vertical")}, deadZone);
}

Vec2 Joystick::Direction() const {
  return pointerHeld_ ? pointerValue_ : KeyDirection();
}

bool Joystick::isHeld() const {
  if (pointerHeld_) return true;
  const Vec2 keys = KeyDirection();
  return keys.x != 0 || keys.y != 0;
}

void Joystick::OnPointerDown(PointerEventData& event) {
  if (pointerHeld_) return;
  pointerHeld_ = true;
  pointerId_ = event.pointerId;
  // OnDrag ignores pointers that do not own the stick, so the owner is set first; the press itself
  // then already pushes.
  OnDrag(event);
}

void Joystick::OnDrag(PointerEventData& event) {
  if (!pointerHeld_ || event.pointerId != pointerId_) return;
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // Local points are measured from the pivot; the push is measured from the centre.
  const Vec2 fromPivot = rect->ScreenToLocal(event.position);
  // With pivot (0, 0) and a size of 200 by 200 the centre is (100, 100), so a local point (150,
  // 100) is a push of (0.5, 0).
  const Vec2 centre{(0.5f - rect->pivot.x) * rect->size().x, (0.5f - rect->pivot.y) * rect->size().y};
  const Vec2 local = fromPivot - centre;
  const Vec2 radius = rect->size() * 0.5f;
  pointerValue_ =
      Shape({radius.x > 0 ? local.x / radius.x : 0, radius.y > 0 ? local.y / radius.y : 0}, deadZone);
}

void Joystick::OnPointerUp(PointerEventData& event) {
  if (!pointerHeld_ || event.pointerId != pointerId_) return;
  pointerHeld_ = false;
  pointerValue_ = {};
}

void Joystick::OnDisable() {
  pointerHeld_ = false;
  pointerValue_ = {};
}

void Joystick::LateUpdate() {
  auto* knob = handle.get();
  const auto* rect = gameObject().GetComponent(rect_);
  if (!knob || !rect) return;
  // The knob's centre travels at most so far that the whole knob stays inside the ring.
  const Vec2 radius = rect->size() * 0.5f;
  const Vec2 knobRadius = knob->size() * 0.5f;
  // A ring radius of 100 and a knob radius of 40 allow 60 at handleRange 1; a knob larger than its
  // ring stays at the centre.
  const Vec2 travel{std::max(0.0f, std::min(radius.x * handleRange, radius.x - knobRadius.x)),
                    std::max(0.0f, std::min(radius.y * handleRange, radius.y - knobRadius.y))};
  const Vec2 push = Direction();
  knob->SetAnchoredPosition({push.x * travel.x, push.y * travel.y});
}

}  // namespace orv
