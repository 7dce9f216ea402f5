#include "match/GRIVItemManager.h"

#include "platform/core/Log.h"

namespace orv {

namespace {
void NotYet(const char* operation) { Log::Debug() << "GRIVItemManager." << operation << ": power-ups are not in the game yet"; }
}  // namespace

void GRIVItemManager::CreateItem() { NotYet("CreateItem"); }
void GRIVItemManager::CreateGold() { NotYet("CreateGold"); }
void GRIVItemManager::UseItemTank(GameObject&) { NotYet("UseItemTank"); }
void GRIVItemManager::UseItemShip(GameObject&) { NotYet("UseItemShip"); }
void GRIVItemManager::UseItemShield(GameObject&) { NotYet("UseItemShield"); }
void GRIVItemManager::UsedItemTankHelper() { NotYet("UsedItemTankHelper"); }

}  // namespace orv
