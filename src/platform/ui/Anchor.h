#pragma once

#include "platform/core/Vector.h"

namespace orv {

// The usual anchors and pivots of a rectangle: points of the unit square of its parent (or of itself), x to
// the right and y up.
struct Anchor {
  static constexpr Vec2 kTopLeft{0, 1};
  static constexpr Vec2 kTop{0.5f, 1};
  static constexpr Vec2 kTopRight{1, 1};
  static constexpr Vec2 kLeft{0, 0.5f};
  static constexpr Vec2 kCentre{0.5f, 0.5f};
  static constexpr Vec2 kRight{1, 0.5f};
  static constexpr Vec2 kBottomLeft{0, 0};
  static constexpr Vec2 kBottom{0.5f, 0};
  static constexpr Vec2 kBottomRight{1, 0};
};

}  // namespace orv
