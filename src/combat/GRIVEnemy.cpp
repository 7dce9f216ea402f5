/*
 * Forwards to InitTank, handing back the current speed, item, gold, position and slot values.
 */
#include "combat/GRIVEnemy.h"

namespace orv {

void GRIVEnemy::Init(int level, int hp, int bullets, float rate, GRIVTankType type) {
  InitTank(level, hp, speedTank, bullets, rate, isItemTank, isGoldTank, indexPos, indexTank, type);
}

}  // namespace orv
