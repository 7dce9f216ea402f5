#pragma once

#include "combat/GRIVEnemy.h"

namespace orv {

// The tank component of an enemy fortress: it does not move, takes 4 hits, and its barrels fire enemy
// bullets. It is not one of the twenty enemies of a map.
class GRIVEnemyForterss : public GRIVEnemy {
 public:
  static constexpr int kLevel = 3;
  static constexpr int kHitPoints = 4;
  static constexpr float kRateOfFire = 0.09f;

 protected:
  void Start() override { Init(kLevel, kHitPoints, 0, kRateOfFire, GRIVTankType::TANK_ENEMY_FORTERSS); }
};

}  // namespace orv
