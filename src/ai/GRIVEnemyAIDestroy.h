#pragma once

#include "ai/GRIVEnemyAICleanup.h"

namespace orv {

// The base of the two hunting roles; it looks for the player's tank within one unit.
class GRIVEnemyAIDestroy : public GRIVEnemyAICleanup {
 protected:
  void Awake() override { _LookFor({"TankPlayer"}, {1, 1}); }
};

}  // namespace orv
