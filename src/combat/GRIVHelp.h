#pragma once

#include "combat/GRIVTankBase.h"

namespace orv {

// The helper tank that the player can call in.
class GRIVHelp : public GRIVTankBase {
 public:
  // Note the order: rate of fire before the number of bullets.
  void Init(int level, int hp, float speed, float rateOfFire, int bullets, GRIVTankType type);
};

}  // namespace orv
