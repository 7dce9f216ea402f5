/*
 * Reads a match's result out of the text the game printed, or builds the result for a match that
 * failed. Lines are found by their key wherever they stand in the text, so their order does not
 * matter and unknown lines are skipped. Only the outcome and the game time are required.
 */
#include "MatchResult.h"

#include <cstdio>
#include <string>

namespace orv::balance {
namespace {

// The rest of the line that starts with `key`, or nothing.
std::optional<std::string> Field(std::string_view text, std::string_view key) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // The key must open the line, and the first such line wins.
    if (line.starts_with(key)) return std::string(line.substr(key.size()));
    start = end + 1;
  }
  return std::nullopt;
}

// Reads the number after the key and ignores what follows it, so "95.32 s" gives 95.32. When the
// line is missing or holds no number, the value keeps what it had.
template <typename T>
bool Scan(std::string_view text, std::string_view key, const char* format, T& value) {
  const auto field = Field(text, key);
  return field && std::sscanf(field->c_str(), format, &value) == 1;
}

}  // namespace

std::optional<MatchResult> MatchResult::FromReport(std::string_view text, int map, int seed) {
  MatchResult result;
  result.map = map;
  result.seed = seed;
  const auto outcome = Field(text, "result: ");
  if (outcome == "won") {
    result.outcome = Outcome::Won;
  } else if (outcome == "lost") {
    result.outcome = Outcome::Lost;
    result.reason = Field(text, "lost because: ").value_or("");
  } else {
    return std::nullopt;
  }
  if (!Scan(text, "game time: ", "%lf", result.gameSeconds)) return std::nullopt;
  // These results are ignored on purpose: a figure that cannot be read stays 0 and does not spoil
  // the match.
  Scan(text, "wall time: ", "%lf", result.wallSeconds);
  Scan(text, "score: ", "%d", result.score);
  Scan(text, "stars: ", "%d", result.stars);
  if (const auto killed = Field(text, "enemies killed: ")) {
    // Takes the number in the last parentheses of the line: "30 of 40 (28)" would give 28.
    const auto open = killed->rfind('(');
    if (open != std::string::npos) std::sscanf(killed->c_str() + open, "(%d)", &result.enemiesKilled);
  }
  return result;
}

// The outcome is not set here because a new result already starts as Failed.
MatchResult MatchResult::Failure(int map, int seed, std::string why) {
  MatchResult result;
  result.map = map;
  result.seed = seed;
  result.reason = std::move(why);
  return result;
}

}  // namespace orv::balance
