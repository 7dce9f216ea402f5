#pragma once

#include "platform/core/Transform.h"
#include "platform/core/Vector.h"

namespace orv {
class GameObject;
}

namespace orv::detail {

// A 2-D affine map p -> (a·x + c·y + tx, b·x + d·y + ty): how a collider's local space lies in its body's
// frame.
struct Affine2 {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 axisX() const { return {a, b}; }
  Vec2 axisY() const { return {c, d}; }
  bool operator==(const Affine2&) const = default;

  // m * n maps through n first.
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }

  static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Local space of a transform into its parent's space: translate, rotate, scale.
  static Affine2 Local(const Transform& t) {
    float s;
    float co;
    Transform::SinCosDegrees(t.localEulerZ(), s, co);
    const Vec3 scale = t.localScale();
    const Vec3 p = t.localPosition();
    return {co * scale.x, s * scale.x, -s * scale.y, co * scale.y, p.x, p.y};
  }
};

// The local space of `object` in the frame of its ancestor `frame` (which contributes only its world scale,
// as a body carries position and angle itself), or in world space when frame is null. Built from local values
// only, so it does not change when the frame moves.
Affine2 FrameOf(const GameObject& object, const GameObject* frame);

}  // namespace orv::detail
