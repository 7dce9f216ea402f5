#pragma once

#include <cmath>
#include <optional>

#include "combat/TankDirection.h"

namespace orv {

// A facing angle as the whole degrees 0 to 359 that the tables are keyed by. Tanks stand at whole quarter
// turns; rounding keeps one that reads 269.99998 from missing its key.
inline int WholeDegrees(float degrees) {
  const int whole = static_cast<int>(std::lround(degrees)) % 360;
  return whole < 0 ? whole + 360 : whole;
}

// The direction a facing angle points (0° up, 90° left, 180° down, 270° right); none for an angle between the
// quarter turns.
inline std::optional<TankDirection> DirectionOfFacing(float degrees) {
  switch (WholeDegrees(degrees)) {
    case 0:
      return TankDirection::Up;
    case 180:
      return TankDirection::Down;
    case 270:
      return TankDirection::Right;
    case 90:
      return TankDirection::Left;
    default:
      return std::nullopt;
  }
}

}  // namespace orv
