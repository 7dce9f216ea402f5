#pragma once

#include "ai/GRIVTankAI.h"

namespace orv {

// The base of the enemy roles: each physics step the role thinks first, then the tank drives and fires.
class GRIVEnemyAI : public GRIVTankAI {
 protected:
  void FixedUpdate() override;
  // The role's decision for the next direction change; true would take over the step (no role does).
  virtual bool _Think() { return false; }
};

}  // namespace orv
