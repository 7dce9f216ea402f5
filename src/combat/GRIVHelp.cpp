/*
 * Swaps rate and bullets into InitTank's order and keeps the item, gold, position and slot values.
 */
#include "combat/GRIVHelp.h"

namespace orv {

void GRIVHelp::Init(int level, int hp, float speed, float rate, int bullets, GRIVTankType type) {
  InitTank(level, hp, speed, bullets, rate, isItemTank, isGoldTank, indexPos, indexTank, type);
}

}  // namespace orv
