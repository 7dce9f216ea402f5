/*
 * Polls the tank manager's slot list and turns each newcomer into one Spawn record. A tank is new
 * when its order number differs from the one last recorded for its slot, so repeated looks at the
 * same tank add nothing.
 */
#include "support/EnemyWaveWatch.h"

#include "ai/GRIVTankAI.h"
#include "combat/GRIVEnemy.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"

namespace orv::test {

void EnemyWaveWatch::Look(bool kill) {
  GRIVTankManager* tanks = GRIVGetComponent::Instance(engine_).TankManager();
  if (!tanks) return;
  const auto& slots = tanks->lsObjectTanks;
  lastOrder_.resize(slots.size(), -1);
  int active = 0;
  // Slot 0 is skipped: it adds no record and does not count as active.
  for (std::size_t slot = 1; slot < slots.size(); ++slot) {
    GameObject* tank = slots[slot].get();
    if (!tank || !tank->activeSelf()) continue;
    ++active;
    const auto* enemy = tank->GetComponent<GRIVEnemy>();
    if (!enemy || enemy->IndexPosition() == lastOrder_[slot]) continue;
    lastOrder_[slot] = enemy->IndexPosition();
    const auto* brain = tank->GetComponent<GRIVTankAI>();
    spawns_.push_back({enemy->IndexPosition(), enemy->Level(), static_cast<int>(slot), enemy->IndexTank(),
                       enemy->IsItem(), enemy->IsGold(), engine_.time().time,
                       tank->transform().position().xy(), brain ? &typeid(*brain) : nullptr});
    if (kill) {
      tank->SetActive(false);
      tanks->RemoveTankMenu();
    }
  }
  // Tanks were counted before being killed, so newcomers killed in this look still raise the peak.
  if (active > mostAtOnce_) mostAtOnce_ = active;
}

}  // namespace orv::test
