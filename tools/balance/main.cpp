// orvello_balance: plays the scripted player over the campaign (every N-th map, some seeds each, in parallel
// processes) and writes the results as CSV and the win rate and median match time per stage as a chart.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "BalanceChart.h"
#include "BalanceTable.h"
#include "MatchRunner.h"
#include "platform/files/Files.h"

namespace {

namespace fs = std::filesystem;
using orv::balance::BalanceChart;
using orv::balance::BalanceTable;
using orv::balance::MatchPlan;
using orv::balance::MatchResult;
using orv::balance::MatchRunner;

// Set by SIGINT and SIGTERM: the run kills its matches, removes its folders and writes nothing.
volatile std::sig_atomic_t interrupted = 0;

// A signal handler may do very little, so it only sets the flag. The runner asks for it once per
// round through stopRequested and does the stopping itself.
extern "C" void OnInterrupt(int) {
  interrupted = 1;
}

// A build folder names the game inside it.
fs::path GameExecutable(const fs::path& given) {
  // A path that does not exist is no folder and comes back unchanged; main then reports it.
  std::error_code error;
  return fs::is_directory(given, error) ? given / "orvello" : given;
}

// "5th", "2nd", "11th".
std::string Ordinal(int n) {
  const int lastTwo = n % 100, last = n % 10;
  // The last two digits are tested first, because 11, 12 and 13 would otherwise follow their last
  // digit: 111 gives "111th", but 21 gives "21st".
  const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                       : last == 1                      ? "st"
                       : last == 2                      ? "nd"
                       : last == 3                      ? "rd"
                                                        : "th";
  return std::to_string(n) + suffix;
}

// Step 5 and 3 seeds give "Campaign: the scripted player on every 5th map, 3 seeds each (252
// matches)"; failed matches are part of that count and are named after it.
std::string Title(int mapStep, int seeds, const BalanceTable& table) {
  std::string title = "Campaign: the scripted player on every ";
  title += mapStep == 1 ? "map" : Ordinal(mapStep) + " map";
  title += ", " + std::to_string(seeds) + (seeds == 1 ? " seed" : " seeds") + " each (" +
           std::to_string(table.results().size()) + " matches";
  if (table.failed() > 0) title += ", " + std::to_string(table.failed()) + " failed";
  return title + ")";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Plays the scripted player over the campaign and charts the win rate and the median match "
      "time per stage."};
  int mapStep = 5, seeds = 3;
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  double timeout = 180;
  std::string csv = "balance.csv", png = "balance.png";
  // Two folders above the one this program was called from. It is a folder, so GameExecutable adds
  // the game's name to it.
  std::string game = (fs::path(argv[0]).parent_path() / ".." / "..").string();
  app.add_option("--map-step", mapStep, "play every N-th campaign position from 0")
      ->check(CLI::Range(1, 420))
      ->capture_default_str();
  app.add_option("--seeds", seeds, "seeds per map (1 to N)")
      ->check(CLI::Range(1, 10000))
      ->capture_default_str();
  app.add_option("--jobs,-j", jobs, "matches played at once (default: the core count)")
      ->check(CLI::Range(1, 1024))
      ->capture_default_str();
  app.add_option("--timeout", timeout, "wall-clock seconds a match may take before it is killed")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--csv", csv, "the table of results, one row per match")->capture_default_str();
  app.add_option("--png", png, "the chart")->capture_default_str();
  app.add_option("--game", game, "the orvello executable, or the build folder holding it")
      ->capture_default_str();
  // Returns from main on a bad option or on --help. Past this point the ranges above hold, so
  // seeds is at least 1 and can be divided by.
  CLI11_PARSE(app, argc, argv);

  const fs::path executable = GameExecutable(game);
  // Checked once up front; otherwise each match of the plan would fail to start, one after
  // another.
  if (access(executable.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "orvello_balance: %s is not an executable game (see --game)\n", executable.c_str());
    return 2;
  }
  const std::vector<MatchPlan> plan = MatchPlan::Campaign(mapStep, seeds);
  // The plan holds each map once per seed, so dividing gives the maps: 252 / 3 = 84.
  std::printf("balance: %zu matches (%zu maps x %d seeds), %d at a time, %s\n", plan.size(),
              plan.size() / static_cast<std::size_t>(seeds), seeds, jobs, executable.c_str());
  // Output to a pipe or file is buffered, so it is flushed to show up while the matches are still
  // running.
  std::fflush(stdout);

  const auto started = std::chrono::steady_clock::now();
  int won = 0, failed = 0;
  // Run calls this on its own thread, the same one as main's, so the two counters need no lock.
  // They are updated before the progress line that prints them.
  const auto progress = [&](const MatchResult& result, int done, int total) {
    won += result.outcome == MatchResult::Outcome::Won ? 1 : 0;
    if (!result.Ran()) {
      ++failed;
      std::printf("balance: map %d seed %d failed: %s\n", result.map, result.seed, result.reason.c_str());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::printf("%s\n", MatchRunner::ProgressLine(done, total, won, failed, elapsed.count()).c_str());
    std::fflush(stdout);
  };
  try {
    MatchRunner::Settings settings;
    settings.game = executable;
    settings.jobs = jobs;
    settings.timeoutSeconds = timeout;
    settings.stopRequested = [] { return interrupted != 0; };
    // Installed just before the run; until then the two signals end the program in the usual way.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    const MatchRunner runner(settings);
    const BalanceTable table(runner.Run(plan, progress));
    // Tested before any file is written, so a partial run does not replace the results of an
    // earlier one. 130 is the shell's customary status for a program stopped by SIGINT (128 + 2),
    // used here for SIGTERM as well.
    if (interrupted) {
      std::fprintf(stderr, "orvello_balance: stopped after %zu of %zu matches; nothing written\n",
                   table.results().size(), plan.size());
      return 130;
    }
    std::error_code error;
    // The table goes first, so the results are already on disk if the chart cannot be drawn or
    // written.
    if (!orv::Files::WriteAllText(csv, table.Csv(), error))
      throw std::runtime_error("cannot write " + csv + ": " + error.message());
    BalanceChart::Write(BalanceChart::Draw(table.Stages(), Title(mapStep, seeds, table), nullptr), png);
    for (const std::string& line : table.Lines()) std::printf("balance: %s\n", line.c_str());
    std::printf("balance: wrote %s and %s\n", csv.c_str(), png.c_str());
    // Failed matches do not hold back the files, but the exit status of 1 lets a script notice
    // them.
    if (table.failed() > 0) {
      std::fprintf(stderr, "orvello_balance: %d of %zu matches failed to run\n", table.failed(), plan.size());
      return 1;
    }
  } catch (const std::exception& error) {
    // Reached when the temporary folder cannot be made, or the table or chart cannot be produced.
    // The status is 2, as for a missing game, which sets it apart from failed matches.
    std::fprintf(stderr, "orvello_balance: %s\n", error.what());
    return 2;
  }
  return 0;
}
