#pragma once

#include "platform/core/Component.h"

namespace orv {

// On the player's tank: an enemy tank that runs into it does not shove it along.
class GRIVTriggerTank : public Component {
 public:
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace orv
