/*
 * Turns a list of match results into a CSV text, per-stage summaries and console lines. The
 * constructor sorts the results once, and the methods only read them afterwards, so the rows come
 * out in the same order whichever match ended first. The console lines are built from the same
 * summaries that Stages returns, which keeps both in agreement.
 */
#include "BalanceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace orv::balance {
namespace {

constexpr int kStages = 12;

const char* OutcomeText(MatchResult::Outcome outcome) {
  switch (outcome) {
    case MatchResult::Outcome::Won:
      return "won";
    case MatchResult::Outcome::Lost:
      return "lost";
    case MatchResult::Outcome::Failed:
      // Leaves the switch for the shared return below, which also answers for a value outside the
      // enumeration.
      break;
  }
  return "failed";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled: a "b" becomes "a ""b""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string Number(const char* format, double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Takes its own copy, since it has to sort it. An odd count gives the middle value (3, 1, 2 gives
// 2), an even one the mean of the middle two (1, 2, 3, 10 gives 2.5).
std::optional<double> Median(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

BalanceTable::BalanceTable(std::vector<MatchResult> results) : results_(std::move(results)) {
  // Matches run in parallel arrive in the order they ended, which varies between runs; map and
  // seed give a fixed order.
  std::sort(results_.begin(), results_.end(), [](const MatchResult& a, const MatchResult& b) {
    return a.map != b.map ? a.map < b.map : a.seed < b.seed;
  });
}

std::string BalanceTable::Csv() const {
  std::string csv = std::string(kCsvHeader) + "\n";
  for (const MatchResult& r : results_) {
    csv += std::to_string(r.map) + ',' + std::to_string(r.Stage()) + ',' + std::to_string(r.seed) + ',' +
           OutcomeText(r.outcome) + ',' + CsvField(r.reason) + ',';
    if (r.Ran()) {
      csv += Number("%.2f", r.gameSeconds) + ',' + Number("%.3f", r.wallSeconds) + ',' +
             std::to_string(r.score) + ',' + std::to_string(r.stars) + ',' + std::to_string(r.enemiesKilled);
    } else {
      // Four commas make five empty fields, so the row keeps the ten columns of the header.
      csv += ",,,,";
    }
    csv += '\n';
  }
  return csv;
}

std::vector<StageSummary> BalanceTable::Stages() const {
  std::vector<StageSummary> stages;
  for (int stage = 1; stage <= kStages; ++stage) {
    StageSummary summary;
    summary.stage = stage;
    std::set<int> maps;
    std::vector<double> times;
    for (const MatchResult& r : results_) {
      if (r.Stage() != stage) continue;
      // Counted before the test for failure, so a map whose matches all failed still counts as
      // played, and its stage still gets a console line.
      maps.insert(r.map);
      if (!r.Ran()) {
        ++summary.failed;
        continue;
      }
      ++summary.matches;
      summary.won += r.outcome == MatchResult::Outcome::Won ? 1 : 0;
      times.push_back(r.gameSeconds);
    }
    summary.maps = static_cast<int>(maps.size());
    // Left empty when nothing ran, which avoids 0 / 0 and lets readers tell "no matches" from
    // "none won".
    if (summary.matches > 0) summary.winRate = static_cast<double>(summary.won) / summary.matches;
    summary.medianGameSeconds = Median(std::move(times));
    stages.push_back(summary);
  }
  return stages;
}

std::vector<std::string> BalanceTable::Lines() const {
  std::vector<std::string> lines;
  for (const StageSummary& s : Stages()) {
    if (s.maps == 0) continue;
    std::string line = "stage " + std::to_string(s.stage) + ": " + std::to_string(s.maps) + " maps, " +
                       std::to_string(s.matches) + " matches";
    // The rate and the median are both set exactly when a match of the stage ran, so this one test
    // covers reading both.
    if (s.winRate) {
      line += ", won " + std::to_string(s.won) + " (" + Number("%.0f", std::round(*s.winRate * 100)) +
              " %), median " + Number("%.1f", *s.medianGameSeconds) + " s";
    }
    if (s.failed > 0) line += ", " + std::to_string(s.failed) + " failed";
    lines.push_back(line);
  }
  return lines;
}

int BalanceTable::failed() const {
  return static_cast<int>(
      std::count_if(results_.begin(), results_.end(), [](const MatchResult& r) { return !r.Ran(); }));
}

}  // namespace orv::balance
