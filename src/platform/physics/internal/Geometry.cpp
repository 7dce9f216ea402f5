/*
 * Pure geometry on boxes and segments, nothing kept between calls: bounds come from projecting the
 * half extents, overlap from looking for a separating axis, and a segment's hit from clipping it
 * against the box's two slabs.
 */
#include "platform/physics/internal/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orv::detail {

b2AABB BoundsOf(const Obb& box) {
  const float c = std::abs(box.rotation.c);
  const float s = std::abs(box.rotation.s);
  // Each world axis collects the share of both half extents that the rotation turns onto it: half
  // (2, 1) turned a quarter has c = 0 and s = 1, giving (1, 2).
  const b2Vec2 extent{c * box.half.x + s * box.half.y, s * box.half.x + c * box.half.y};
  b2AABB bounds;
  bounds.lowerBound = box.center - extent;
  bounds.upperBound = box.center + extent;
  return bounds;
}

bool OverlapsTurned(const Obb& a, const Obb& b, float tolerance) {
  const b2Vec2 d = b.center - a.center;
  const b2Vec2 axes[4] = {a.rotation.GetXAxis(), a.rotation.GetYAxis(), b.rotation.GetXAxis(),
                          b.rotation.GetYAxis()};
  for (const b2Vec2& axis : axes) {
    const float ra = a.half.x * std::abs(b2Dot(a.rotation.GetXAxis(), axis)) +
                     a.half.y * std::abs(b2Dot(a.rotation.GetYAxis(), axis));
    const float rb = b.half.x * std::abs(b2Dot(b.rotation.GetXAxis(), axis)) +
                     b.half.y * std::abs(b2Dot(b.rotation.GetYAxis(), axis));
    // One axis with a gap is enough to part the boxes. Half widths of 1 and 1 with centres 2 apart
    // give 2 >= 2 - tolerance, so boxes that just touch do not overlap.
    if (std::abs(b2Dot(d, axis)) >= ra + rb - tolerance) return false;
  }
  return true;
}

bool SegmentHit(b2Vec2 p, b2Vec2 q, const Obb& box, float& fraction, b2Vec2& normal) {
  // In the box's own frame its sides lie along the axes, so each axis can be clipped alone.
  const b2Vec2 start = b2MulT(box.rotation, p - box.center);
  const b2Vec2 dir = b2MulT(box.rotation, q - p);
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  b2Vec2 enterNormal{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float s = axis == 0 ? start.x : start.y;
    const float d = axis == 0 ? dir.x : dir.y;
    const float h = axis == 0 ? box.half.x : box.half.y;
    if (d == 0) {
      // A segment along an edge meets the box: with the tolerance, rounding cannot open a gap between two
      // boxes that share that edge, for a segment that runs along it.
      if (std::abs(s) > h + kTouchTolerance) return false;
      continue;
    }
    float t0 = (-h - s) / d;
    float t1 = (h - s) / d;
    if (t0 > t1) std::swap(t0, t1);
    // The segment is inside only once it has entered both slabs, so the latest entry gives the hit
    // and its face the normal.
    if (t0 > enter) {
      enter = t0;
      enterNormal = axis == 0 ? b2Vec2(d > 0 ? -1.0f : 1.0f, 0) : b2Vec2(0, d > 0 ? -1.0f : 1.0f);
    }
    leave = std::min(leave, t1);
  }
  // With half extents of 1, (-3, 0) to (3, 0) enters at 2/6 and leaves at 4/6: fraction 1/3,
  // normal (-1, 0). On a miss neither output is written.
  if (enter > leave || leave < 0 || enter > 1) return false;
  if (enter <= 0) {
    fraction = 0;
    normal = -(q - p);
    normal.Normalize();
  } else {
    fraction = enter;
    normal = b2Mul(box.rotation, enterNormal);
  }
  return true;
}

}  // namespace orv::detail
