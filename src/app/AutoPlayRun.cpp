#include "app/AutoPlayRun.h"

#include <cstdio>

#include "match/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void AddAutoPlayer(Engine& engine) {
  // What arriving in the menu does to the run before a map is chosen.
  GRIVDataManager::SetLifePlayer(2);
  GRIVDataManager::SetScoreNow(0);
  GRIVDataManager::SetTempIndex(0);
  engine.AddSystem<AutoPlayer>([](const MatchReport& report) {
    std::fputs(report.Text().c_str(), stdout);
    std::fflush(stdout);
  });
}

}  // namespace orv
