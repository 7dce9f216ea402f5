#pragma once

namespace orv {

// A direction of travel, in the shared direction order (0 up, 1 down, 2 right, 3 left, 4 none).
enum class GRIVLineCastType : int {
  LINE_CAST_UP = 0,
  LINE_CAST_DOWN = 1,
  LINE_CAST_RIGHT = 2,
  LINE_CAST_LEFT = 3,
  LINE_NONE = 4,
};

}  // namespace orv
