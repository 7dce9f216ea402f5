#pragma once

#include "ai/GRIVEnemyAIDestroyHeadQuater.h"

namespace orv {

// Hunts the player's or the helper tank: keeps facing it while it is within one unit ahead.
class GRIVEnemyAIDestroyUserTank : public GRIVEnemyAIDestroyHeadQuater {
 protected:
  void Awake() override { _LookFor({"TankPlayer", "TankHelp"}, {1, 1}); }
};

}  // namespace orv
