#pragma once

#include <box2d/box2d.h>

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
bool BoundsShareArea(const b2AABB& a, const b2AABB& b);
// Whether two boxes share area: they must overlap by more than `tolerance` along each box's two axes, so that
// boxes which only touch, give or take rounding, do not.
bool Overlaps(const Obb& a, const Obb& b, float tolerance);
// Where the segment p -> q first meets the closed box, as a fraction of its length; 0, with the normal
// pointing back along the segment, when p lies inside.
bool SegmentHit(b2Vec2 p, b2Vec2 q, const Obb& box, float& fraction, b2Vec2& normal);

}  // namespace orv::detail
