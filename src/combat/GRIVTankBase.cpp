/*
 * Stores the stats shared by the tank kinds and supplies the default reactions to firing and being
 * destroyed.
 */
#include "combat/GRIVTankBase.h"

#include <cassert>

#include "platform/core/Log.h"

namespace orv {

void GRIVTankBase::InitTank(int level, int hp, float speed, int bullets, float rate, bool isItem, bool isGold,
                            int position, int slot, GRIVTankType type) {
  levelTank = level;
  // Assigned directly, so the floor of 0 in SetHp does not apply here.
  hpTank = hp;
  speedTank = speed;
  numberBullet = bullets;
  rateOfFire = rate;
  isItemTank = isItem;
  isGoldTank = isGold;
  indexPos = position;
  indexTank = slot;
  tankType = type;
}

void GRIVTankBase::FireBullet() {
  Log::Error() << "FireBullet called on a tank kind that does not fire through it: " << gameObject().name();
  // Stops builds with assertions on; with NDEBUG the log entry is the sole effect.
  assert(false && "FireBullet on a tank kind without it");
}

// The object and its stats remain, so the tank can be set up and activated again.
void GRIVTankBase::Destroy() {
  gameObject().SetActive(false);
}

}  // namespace orv
