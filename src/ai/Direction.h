#pragma once

namespace orv {

// The brains' directions. Left and Right are 2 and 3 here, the other way round from the player's direction
// numbers; Standing, ContinueMoving and None are decisions a role leaves for the next direction change.
enum class Direction : int {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
  Standing = 4,
  ContinueMoving = 5,
  None = 6
};

}  // namespace orv
