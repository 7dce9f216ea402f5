#pragma once

#include "combat/EnemyKind.h"
#include "combat/GRIVTankBase.h"

namespace orv {

// An enemy tank (and, through GRIVEnemyForterss, a fortress barrel).
class GRIVEnemy : public GRIVTankBase {
 public:
  // The short set-up: level, hit points, bullets in flight, rate of fire and kind; the speed stays as it is.
  void Init(int level, int hp, int bullets, float rateOfFire, GRIVTankType type);
  EnemyKind Kind() const { return EnemyKindOfLevel(Level()); }
};

}  // namespace orv
