/*
 * Checks the life count each frame, leaving the timer alone at the maximum.
 */
#include "profile/GRIVSpawnLife.h"

#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVSpawnLife::Update() {
  if (GRIVDataManager::Life() < GRIVDataManager::kMaxLife) GRIVDataManager::UpdateLiveCountRealtime();
}

}  // namespace orv
