#pragma once

#include <cmath>

#include "platform/core/Vector.h"

namespace orv {

// An axis-aligned box in world units.
struct Bounds {
  Vec2 center;
  Vec2 extents;  // half the size

  Vec2 size() const { return extents * 2; }
  Vec2 min() const { return center - extents; }
  Vec2 max() const { return center + extents; }
  bool Intersects(const Bounds& o) const {
    return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
           std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
  }
};

}  // namespace orv
