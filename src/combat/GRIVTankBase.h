#pragma once

#include "combat/GRIVTankType.h"
#include "platform/core/Component.h"

namespace orv {

// The tank component every tank carries (player, helper, enemy, fortress barrel): its level and the stats the
// stat tables give for it.
class GRIVTankBase : public Component {
 public:
  virtual void InitTank(int levelTank, int hpTank, float speedTank, int numberBullet, float rateOfFire,
                        bool isItemTank, bool isGoldTank, int indexPos, int indexTank, GRIVTankType tankType);
  // Firing belongs to the kinds that fire through this call (the player's tank); the others fire through the
  // bullet manager, so calling it on them is a programming error.
  virtual void FireBullet();
  // A hit that ends the tank: the base makes the tank inactive.
  virtual void Destroy();

  int Level() const { return levelTank; }
  float Speed() const { return speedTank; }
  int Number() const { return numberBullet; }
  float RateOfFire() const { return rateOfFire; }
  bool IsItem() const { return isItemTank; }
  bool IsGold() const { return isGoldTank; }
  int IndexPosition() const { return indexPos; }
  int IndexTank() const { return indexTank; }
  GRIVTankType TankType() const { return tankType; }
  int Hp() const { return hpTank; }
  // Never stores less than 0.
  void SetHp(int hp) { hpTank = hp < 0 ? 0 : hp; }

 protected:
  int levelTank = 1;
  float speedTank = 1;
  int numberBullet = 1;
  float rateOfFire = 1;
  int hpTank = 1;
  bool isItemTank = false;
  bool isGoldTank = false;
  int indexPos = 0;
  int indexTank = 0;
  GRIVTankType tankType = GRIVTankType::TANK_PLAYER_NORMAL;
};

}  // namespace orv
