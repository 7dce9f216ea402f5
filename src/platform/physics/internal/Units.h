#pragma once

#include <box2d/box2d.h>

#include <numbers>

#include "platform/core/Vector.h"

namespace orv::detail {

// The simulation runs at 4 of its units per world unit. The battlefield's pieces (0.15 to 0.6 world units)
// are small for Box2D's fixed tolerances (5 mm contact slop, 10 cm proxy margins); scaled up, tanks stop
// within a thousandth of a unit of a wall and proxies overlap only their near neighbours. A power of two
// keeps the conversion exact.
inline constexpr float kUnitsPerWorldUnit = 4;

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x * kUnitsPerWorldUnit, v.y * kUnitsPerWorldUnit};
}
inline Vec2 FromB2(b2Vec2 v) {
  return {v.x / kUnitsPerWorldUnit, v.y / kUnitsPerWorldUnit};
}
inline float Radians(float degrees) {
  return degrees * (std::numbers::pi_v<float> / 180.0f);
}
inline float Degrees(float radians) {
  return radians * (180.0f / std::numbers::pi_v<float>);
}

}  // namespace orv::detail
