#pragma once

#include <array>
#include <optional>

#include "platform/core/Vector.h"

namespace orv {

// The four ways a tank drives and fires, numbered as the tank's controls, pictures and bullets number them.
enum class TankDirection : int { Up = 0, Down = 1, Right = 2, Left = 3 };

inline constexpr std::array<TankDirection, 4> kTankDirections{TankDirection::Up, TankDirection::Down,
                                                              TankDirection::Right, TankDirection::Left};

constexpr int IndexOf(TankDirection direction) {
  return static_cast<int>(direction);
}

// The direction of a direction number, none for a number that is not one.
constexpr std::optional<TankDirection> TankDirectionOf(int index) {
  if (index < 0 || index > 3) return std::nullopt;
  return static_cast<TankDirection>(index);
}

constexpr TankDirection Opposite(TankDirection direction) {
  switch (direction) {
    case TankDirection::Up:
      return TankDirection::Down;
    case TankDirection::Down:
      return TankDirection::Up;
    case TankDirection::Right:
      return TankDirection::Left;
    case TankDirection::Left:
      break;
  }
  return TankDirection::Right;
}

// One unit along the direction, in world axes (y up).
constexpr Vec2 UnitVector(TankDirection direction) {
  switch (direction) {
    case TankDirection::Up:
      return {0, 1};
    case TankDirection::Down:
      return {0, -1};
    case TankDirection::Right:
      return {1, 0};
    case TankDirection::Left:
      break;
  }
  return {-1, 0};
}

constexpr bool IsSideways(TankDirection direction) {
  return direction == TankDirection::Right || direction == TankDirection::Left;
}

// The facing angle of a tank that drives this way, in degrees: 0 up, 90 left, 180 down, 270 right.
constexpr float FacingDegrees(TankDirection direction) {
  switch (direction) {
    case TankDirection::Up:
      return 0;
    case TankDirection::Down:
      return 180;
    case TankDirection::Right:
      return 270;
    case TankDirection::Left:
      break;
  }
  return 90;
}

}  // namespace orv
