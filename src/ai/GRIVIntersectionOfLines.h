#pragma once

#include "platform/core/Vector.h"

namespace orv {

// The crossing of two lines, each given by two points.
class GRIVIntersectionOfLines {
 public:
  // The crossing of line A-D with line B-C; (0, 0) when they are parallel or when either pair of points is
  // vertical (such a pair gives no line). The lane snap passes the diagonals of a two-by-two group of cells.
  static Vec2 IntersectionOfTwoLines(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
};

}  // namespace orv
