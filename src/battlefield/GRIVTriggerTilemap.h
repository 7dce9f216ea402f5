#pragma once

#include "platform/core/Component.h"

namespace orv {

// A simpler handler a tile object may carry instead of the strip rules: a player bullet that collides with a
// steel object erases its cell at once. Bricks are left alone.
class GRIVTriggerTilemap : public Component {
 public:
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace orv
