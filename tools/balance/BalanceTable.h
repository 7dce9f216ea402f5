#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MatchResult.h"

namespace orv::balance {

// What the matches of one campaign stage came to.
struct StageSummary {
  int stage = 0;
  int maps = 0;     // distinct campaign positions played
  int matches = 0;  // matches that ran to an end (won or lost)
  int won = 0;
  int failed = 0;  // matches that did not run to an end
  // Share of the matches that ran which were won (0 to 1); nothing when none ran.
  std::optional<double> winRate;
  // Median game time of the matches that ran, won and lost alike; nothing when none ran.
  std::optional<double> medianGameSeconds;
};

// The results of a balance run: one CSV row per match, and the summary per stage.
class BalanceTable {
 public:
  static constexpr const char* kCsvHeader =
      "map,stage,seed,result,reason,game_seconds,wall_seconds,score,stars,enemies_killed";

  explicit BalanceTable(std::vector<MatchResult> results);

  // The header, then one line per match in map and seed order; a failed match leaves its figures empty.
  std::string Csv() const;
  // One summary for each of the 12 stages, in order; a stage without matches has zero counts.
  std::vector<StageSummary> Stages() const;
  // The summary as lines for the console: "stage 1: 7 maps, 21 matches, won 14 (67 %), median 95.3 s".
  std::vector<std::string> Lines() const;

  const std::vector<MatchResult>& results() const { return results_; }
  int failed() const;

 private:
  std::vector<MatchResult> results_;
};

}  // namespace orv::balance
