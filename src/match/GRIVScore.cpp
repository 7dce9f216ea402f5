/*
 * Divides the score by 20,000 and compares: 45,000 reaches 2, granted only if the stored index is
 * lower.
 */
#include "match/GRIVScore.h"

#include "profile/GRIVDataManager.h"

namespace orv {

bool GRIVScore::IsScoreUpLife(std::int64_t score) {
  const std::int64_t reached = score / kPointsPerSpareTank;
  if (GRIVDataManager::TempIndex() >= reached) return false;
  GRIVDataManager::SetTempIndex(static_cast<int>(reached));
  return true;
}

}  // namespace orv
