#pragma once

#include <cstdint>

#include "combat/GRIVTankType.h"
#include "platform/core/Component.h"

namespace orv {

// What a bullet in flight carries: its direction, its owner, its speed and damage, and the kind of tank that
// fired it (which decides the pool it goes back to).
class GRIVBullet : public Component {
 public:
  float ParameterBullet() const { return parameterBullet; }
  void SetParameterBullet(float value) { parameterBullet = value; }
  std::uint64_t IndexBullet() const { return indexBullet; }
  void SetIndexBullet(std::uint64_t value) { indexBullet = value; }
  float SpeedBullet() const { return speedBullet; }
  void SetSpeedBullet(float value) { speedBullet = value; }
  float DameBullet() const { return dameBullet; }
  void SetDameBullet(float value) { dameBullet = value; }
  int IndexInListBullet() const { return indexInListBullet; }
  void SetIndexInListBullet(int value) { indexInListBullet = value; }
  GRIVTankType TypeTank() const { return typeTank; }
  void SetTypeTank(GRIVTankType value) { typeTank = value; }

 private:
  float parameterBullet = 1;      // direction index of the shot: 0 up, 1 down, 2 right, 3 left
  std::uint64_t indexBullet = 1;  // identity of the firing tank's object
  float speedBullet = 1;
  float dameBullet = 1;
  int indexInListBullet = 1;
  GRIVTankType typeTank = GRIVTankType::TANK_PLAYER_NORMAL;
};

}  // namespace orv
