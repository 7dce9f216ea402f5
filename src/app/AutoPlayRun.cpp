/*
 * Registers the AutoPlayer system with a callback that writes the report to standard output and
 * flushes it.
 */
#include "app/AutoPlayRun.h"

#include <cstdio>

#include "match/AutoPlayer.h"
#include "platform/core/Engine.h"

namespace orv {

void AddAutoPlayer(Engine& engine) {
  engine.AddSystem<AutoPlayer>([](const MatchReport& report) {
    std::fputs(report.Text().c_str(), stdout);
    std::fflush(stdout);
  });
}

}  // namespace orv
