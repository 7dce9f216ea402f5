#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/ui/PointerHandler.h"

namespace orv {

class RectTransform;

// The on-screen stick: a UI rectangle (its object's RectTransform, any anchor and pivot) that a finger or the
// mouse pushes. Horizontal and Vertical are the push from the rectangle's centre in -1..1 (length at most 1;
// 0 inside the dead zone), held from the touch until the finger lifts. While no pointer holds it, the arrow
// keys, WASD and the controller's left stick drive the same values (held while any of them is pushed).
class Joystick : public Component, public PointerHandler {
 public:
  enum class Axes { Both, Horizontal, Vertical };

  float deadZone = 0;     // fraction of the radius
  float handleRange = 1;  // how far the knob travels, in radii, as far as it stays inside the ring
  Axes axes = Axes::Both;
  bool followKeys = true;
  Ref<RectTransform> handle;  // the knob, a child anchored at the centre, moved to show the push

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const;
  bool isHeld() const;

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  bool UsesDragThreshold() const override { return false; }
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vec2 Shape(Vec2 raw, float zone) const;
  Vec2 KeyDirection() const;

  int pointerId_ = 0;
  bool pointerHeld_ = false;
  Vec2 pointerValue_;
  Ref<RectTransform> rect_;  // the ring, as LateUpdate last found it
};

}  // namespace orv
