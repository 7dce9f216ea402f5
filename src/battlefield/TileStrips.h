#pragma once

#include <span>

#include "combat/TankDirection.h"
#include "platform/core/Vector.h"

namespace orv {

// Which pieces of a struck block a bullet removes. A block is n × n pieces (4 for bricks, 2 for steel),
// numbered k = n × column + row (column from the left, row from the bottom); values[k] is true when piece k
// is gone. The bullet takes off one strip on the side it came from: a whole column or row when it strikes
// within 0.2 of the block's middle, the struck half of it when it strikes further out, nothing at exactly
// 0.2.
class TileStrips {
 public:
  // The block's middle band, in world units either side of its centre.
  static constexpr float kMiddle = 0.2f;

  // offset: the bullet's position minus the block centre.
  // Tries the strips from the hit side inwards and marks the whole of the first that still has a piece.
  // Returns false when nothing was marked.
  static bool MarkHit(std::span<bool> values, TankDirection flightDirection, Vec2 offset);
};

}  // namespace orv
