/*
 * Builds the match report by comparing each look at the battle with the one before. Look finds the
 * tank manager and the match controller through the scene's directory, then walks the tank slots,
 * checking a slot against its remembered state before overwriting that state. Score and power-ups
 * are copied afresh on each look, and once a result is recorded later calls return at once.
 */
#include "match/MatchObserver.h"

#include <algorithm>

#include "battlefield/GRIVEagle.h"
#include "combat/GRIVEnemy.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"

namespace orv {

void MatchObserver::Look(Engine& engine) {
  if (over_ || !GRIVGetComponent::Live()) return;
  auto& directory = GRIVGetComponent::Instance(engine);
  GRIVTankManager* tanks = directory.TankManager();
  GRIVGamePlayManager* match = directory.GamePlayManager();
  if (!tanks || !match) return;

  const auto& tankSlots = tanks->lsObjectTanks;
  slots_.resize(std::max(slots_.size(), tankSlots.size()));
  for (std::size_t slot = 1; slot < tankSlots.size(); ++slot) {
    Slot& seen = slots_[slot];
    GameObject* tank = tankSlots[slot].get();
    const bool active = tank && tank->activeSelf();
    // The tank must be the same object that was active at the last look, so a swapped slot is no
    // kill. The kind is the one remembered while the tank lived. Losses after game over are not
    // counted.
    if (seen.active && !active && tank == seen.tank.get() && !match->IsGameOver())
      ++report_.killed[static_cast<std::size_t>(LevelOf(seen.kind) - 1)];
    if (tank != seen.tank.get() || !seen.enemy) seen.enemy = tank ? tank->GetComponent<GRIVEnemy>() : nullptr;
    seen.tank = tank;
    seen.active = active;
    if (const GRIVEnemy* enemy = seen.enemy.get()) seen.kind = enemy->Kind();
  }
  report_.score = match->Point();
  if (tanks->lsCreateTanks.size() > 4) report_.powerUps = tanks->lsCreateTanks[4];

  const GRIVPopupResult* result = match->_pnlResult.get();
  if (match->IsWin() && result && result->_objNext && result->_objNext->activeSelf()) {
    report_.won = true;
    report_.stars = result->Star();
    over_ = true;
  } else if (match->IsGameOver() && match->btnResetGame && match->btnResetGame->activeSelf()) {
    report_.won = false;
    report_.stars = 0;
    const auto* eagle = engine.FindObjectOfType<GRIVEagle>(true);
    report_.loss = eagle && eagle->State() == GRIVEagle::EAGLE::DIE ? MatchReport::Loss::HeadquartersFell
                                                                    : MatchReport::Loss::NoTanksLeft;
    over_ = true;
  }
}

}  // namespace orv
