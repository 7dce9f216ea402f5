#pragma once

#include <box2d/box2d.h>

#include <cmath>

namespace orv::detail {

// Boxes that share only an edge or a corner, give or take rounding, do not overlap: 1e-5 world units, in
// simulation units.
inline constexpr float kTouchTolerance = 4e-5f;

// An oriented box in simulation units.
struct Obb {
  b2Vec2 center;
  b2Rot rotation;
  b2Vec2 half;
};

// The axis-aligned box around an oriented one.
b2AABB BoundsOf(const Obb& box);
// Whether two axis-aligned boxes may share area (overlap by more than the touch tolerance along both axes).
inline bool BoundsShareArea(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x < b.upperBound.x - kTouchTolerance &&
         b.lowerBound.x < a.upperBound.x - kTouchTolerance &&
         a.lowerBound.y < b.upperBound.y - kTouchTolerance &&
         b.lowerBound.y < a.upperBound.y - kTouchTolerance;
}
// Overlaps for two boxes of any rotation.
bool OverlapsTurned(const Obb& a, const Obb& b, float tolerance);
// Whether two boxes share area: they must overlap by more than `tolerance` along each box's two axes, so that
// boxes which only touch, give or take rounding, do not. Inline for boxes along the world's axes, as on the
// battlefield, where the four-axis test reduces to exactly this.
inline bool Overlaps(const Obb& a, const Obb& b, float tolerance) {
  if (a.rotation.s != 0 || b.rotation.s != 0) return OverlapsTurned(a, b, tolerance);
  const b2Vec2 d = b.center - a.center;
  return std::abs(d.x) < a.half.x + b.half.x - tolerance && std::abs(d.y) < a.half.y + b.half.y - tolerance;
}
// Where the segment p -> q first meets the closed box, as a fraction of its length; 0, with the normal
// pointing back along the segment, when p lies inside.
bool SegmentHit(b2Vec2 p, b2Vec2 q, const Obb& box, float& fraction, b2Vec2& normal);

}  // namespace orv::detail
