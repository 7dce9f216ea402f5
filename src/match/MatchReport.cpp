#include "match/MatchReport.h"

#include <cstdio>

namespace orv {

std::string MatchReport::Text() const {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer,
                "result: %s\nscore: %d\nstars: %d\nenemies killed: basic %d, fast %d, power %d, armor %d (%d)\n"
                "power-ups taken: %d\ngame time: %.2f s\nwall time: %.3f s\nsimulated seconds per wall second: %.0f\n",
                won ? "won" : "lost", score, stars, killed[0], killed[1], killed[2], killed[3],
                killed[0] + killed[1] + killed[2] + killed[3], powerUps, gameSeconds, wallSeconds, Ratio());
  return buffer;
}

}  // namespace orv
