#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MatchResult.h"

namespace orv::balance {

// One match to play: a campaign position and a seed.
struct MatchPlan {
  int map = 0;
  int seed = 1;

  // Every `mapStep`-th campaign position from 0 (0, 5, 10 ... 415 for 5), each with seeds 1 to `seeds`.
  static std::vector<MatchPlan> Campaign(int mapStep, int seeds);
};

// Plays matches with the game's scripted player, each in its own process of
// `game --headless --autoplay --map M --seed S --data-dir FOLDER`, up to `jobs` at a time. Every match gets a
// fresh data folder (the game runs one game per data folder, and a fresh profile gets the campaign records
// the selection screen would make), removed when the run ends. A match that runs longer than the time-out is
// killed; one that is killed, crashes, exits with an error or prints no result is a failure, not a loss.
class MatchRunner {
 public:
  struct Settings {
    std::filesystem::path game;  // the orvello executable
    int jobs = 1;
    double timeoutSeconds = 180;  // wall-clock seconds per match
    // Asked between polls: true ends the run, killing the matches still running (they are left out of the
    // results) and starting no more.
    std::function<bool()> stopRequested;
  };
  // Called as each match ends, with its result, how many matches have ended and how many there are.
  using Progress = std::function<void(const MatchResult& result, int done, int total)>;

  explicit MatchRunner(Settings settings);

  // The results in the order the matches ended; fewer than planned when a stop was requested.
  std::vector<MatchResult> Run(const std::vector<MatchPlan>& plan, const Progress& progress) const;

  // "balance: 37/120 matches, 12 won, eta 40 s" (with ", 2 failed" when some failed); the estimate assumes
  // the matches still to come take as long as those done so far.
  static std::string ProgressLine(int done, int total, int won, int failed, double elapsedSeconds);

 private:
  Settings settings_;
};

}  // namespace orv::balance
