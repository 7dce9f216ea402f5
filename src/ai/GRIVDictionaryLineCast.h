#pragma once

#include <map>
#include <vector>

#include "ai/GRIVEnumDirection.h"
#include "platform/core/Vector.h"

namespace orv {

// The sample points of the lane snap: offsets from a tank's centre along its two long edges.
class GRIVDictionaryLineCast {
 public:
  // UP_BOTTOM: (0.275, y) and (-0.275, y) for y from 0.275 down to -0.225 in steps of 0.05 (22 points);
  // LEFT_RIGHT: (x, 0.275) and (x, -0.275) for the same values of x. UNKNOWN has no points.
  static const std::vector<Vec2>& Points(GRIVEnumDirection direction);
  // Grid distances between the first two cells hit that still count as one lane.
  static const std::map<int, GRIVEnumInCheck>& DictPosPoints();
};

}  // namespace orv
