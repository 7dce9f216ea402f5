#pragma once

#include "ai/GRIVEnemyAIDestroy.h"

namespace orv {

// Hunts the headquarters: keeps heading for it while it lies up to 3 units ahead.
class GRIVEnemyAIDestroyHeadQuater : public GRIVEnemyAIDestroy {
 protected:
  void Awake() override { _LookFor({"Ealge"}, {3, 3}); }
};

}  // namespace orv
