/*
 * Formats a finished match as lines of text for printing.
 */
#include "match/MatchReport.h"

#include <cstdio>

namespace orv {

namespace {

// The text carries its own line break, so that None yields an empty string and Text prints no
// blank line for it.
const char* LossText(MatchReport::Loss loss) {
  switch (loss) {
    case MatchReport::Loss::HeadquartersFell:
      return "lost because: headquarters fell\n";
    case MatchReport::Loss::NoTanksLeft:
      return "lost because: no tanks left\n";
    case MatchReport::Loss::OutOfTime:
      return "lost because: the match did not end in time\n";
    case MatchReport::Loss::None:
      break;
  }
  return "";
}

}  // namespace

std::string MatchReport::Text() const {
  char buffer[512];
  // Kill counts of 5, 2, 1 and 0 print as "basic 5, fast 2, power 1, armor 0 (8)", the sum in
  // brackets. Output longer than the buffer would be cut, not overrun.
  std::snprintf(
      buffer, sizeof buffer,
      "result: %s\n%sscore: %d\nstars: %d\nenemies killed: basic %d, fast %d, power %d, armor %d (%d)\n"
      "power-ups taken: %d\ngame time: %.2f s\nwall time: %.3f s\nsimulated seconds per wall second: %.0f\n",
      won ? "won" : "lost", LossText(loss), score, stars, killed[0], killed[1], killed[2], killed[3],
      killed[0] + killed[1] + killed[2] + killed[3], powerUps, gameSeconds, wallSeconds, Ratio());
  return buffer;
}

}  // namespace orv
