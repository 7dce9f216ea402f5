#pragma once

#include <cmath>

namespace orv {

// A facing angle as the whole degrees 0 to 359 that the tables are keyed by. Tanks stand at whole quarter
// turns; rounding keeps one that reads 269.99998 from missing its key.
inline int WholeDegrees(float degrees) {
  const int whole = static_cast<int>(std::lround(degrees)) % 360;
  return whole < 0 ? whole + 360 : whole;
}

// The direction index (0 up, 1 down, 2 right, 3 left) of a facing angle: 0° up, 90° left, 180° down, 270°
// right; 4 (none) for an angle between the quarter turns.
inline int DirectionOfFacing(float degrees) {
  switch (WholeDegrees(degrees)) {
    case 0:
      return 0;
    case 180:
      return 1;
    case 270:
      return 2;
    case 90:
      return 3;
    default:
      return 4;
  }
}

}  // namespace orv
