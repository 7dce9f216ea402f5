#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv::balance {

// One scripted match of the campaign: which, how it ended (or why it did not run to an end), and the figures
// the game printed.
struct MatchResult {
  enum class Outcome { Won, Lost, Failed };

  int map = 0;  // campaign position, as --map takes it (0 to 419)
  int seed = 1;
  Outcome outcome = Outcome::Failed;
  std::string reason;  // how it was lost, or why it failed; empty for a win
  double gameSeconds = 0;
  double wallSeconds = 0;
  int score = 0;
  int stars = 0;
  int enemiesKilled = 0;

  // Stage 1 to 12 of the campaign position.
  int Stage() const { return map / 35 + 1; }
  bool Ran() const { return outcome != Outcome::Failed; }

  // Reads what `orvello --autoplay` prints at the end of its match ("result: won", "game time: 95.32 s",
  // ...) into a result for map and seed; nothing when the text holds no result or no game time.
  static std::optional<MatchResult> FromReport(std::string_view text, int map, int seed);
  static MatchResult Failure(int map, int seed, std::string why);
};

}  // namespace orv::balance
