// Matches played in their own processes: how each way a game process can end is judged, and a real run of
// the game over two campaign maps.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>

#include "FakeGame.h"
#include "MatchRunner.h"
#include "platform/files/Files.h"
#include "support/ProfileFixture.h"

namespace orv::balance {
namespace {

namespace fs = std::filesystem;
using test::FakeGame;
using test::TempFolder;

MatchResult RunOne(const fs::path& game, double timeout = 20) {
  MatchRunner::Settings settings;
  settings.game = game;
  settings.timeoutSeconds = timeout;
  const auto results = MatchRunner(settings).Run({{35, 4}}, nullptr);
  // EXPECT doesn't end the function, so the return below has to cope with an empty list; calling
  // front() on it would be undefined.
  EXPECT_EQ(results.size(), 1u);
  return results.empty() ? MatchResult{} : results.front();
}

TEST(MatchRunnerTest, EachWayTheGameCanEndIsJudged) {
  struct Case {
    const char* body;
    MatchResult::Outcome outcome;
    const char* reason;
  };
  // The way the process ends is judged before its output: a script that prints a win but exits
  // with 1 has failed. What it wrote to standard error is added to the reason when there is any.
  // After a clean exit the text must hold both a result and a game time, or it counts as no
  // result.
  const Case cases[] = {
      {"printf 'result: won\\nscore: 900\\ngame time: 81.50 s\\n'", MatchResult::Outcome::Won, ""},
      {"printf 'result: lost\\nlost because: no tanks left\\ngame time: 40.00 s\\n'",
       MatchResult::Outcome::Lost, "no tanks left"},
      {"echo 'campaign map Map_36.json does not exist' >&2; exit 2", MatchResult::Outcome::Failed,
       "exit status 2: campaign map Map_36.json does not exist"},
      {"printf 'result: won\\ngame time: 81.50 s\\n'; exit 1", MatchResult::Outcome::Failed, "exit status 1"},
      {"kill -SEGV $$", MatchResult::Outcome::Failed, "killed by signal 11 (Segmentation fault)"},
      {"echo 'starting'", MatchResult::Outcome::Failed, "printed no result"},
      {"printf 'result: won\\n'", MatchResult::Outcome::Failed, "printed no result"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const MatchResult result = RunOne(FakeGame(folder.path(), c.body));
    EXPECT_EQ(result.outcome, c.outcome) << c.body;
    EXPECT_EQ(result.reason, c.reason) << c.body;
    // Map and seed must be filled in for failures too, since they tell which match to run again.
    EXPECT_EQ(result.map, 35);
    EXPECT_EQ(result.seed, 4);
  }
}

TEST(MatchRunnerTest, AMatchPastTheTimeOutIsKilledAndAGameThatCannotStartFails) {
  TempFolder folder;
  // `exec` puts sleep in the place of the shell, so the kill at the time-out hits the sleeping
  // process itself and leaves no child behind.
  const MatchResult slow = RunOne(FakeGame(folder.path(), "exec sleep 30"), 0.3);
  EXPECT_EQ(slow.outcome, MatchResult::Outcome::Failed);
  EXPECT_EQ(slow.reason, "timed out after 0.3 s");
  const MatchResult missing = RunOne(folder.path() / "no-such-game");
  EXPECT_EQ(missing.outcome, MatchResult::Outcome::Failed);
  EXPECT_EQ(missing.reason,
            "cannot start " + (folder.path() / "no-such-game").string() + ": No such file or directory");
}

TEST(MatchRunnerTest, EveryMatchRunsHeadlessOnItsMapAndSeedInAFreshDataFolderRemovedAfterwards) {
  TempFolder folder;
  // The script lists its data folder before this body runs, then leaves a file in it. A folder
  // used for a second match would therefore show settings.db in that match's listing.
  const fs::path game =
      FakeGame(folder.path(), "touch \"$data/settings.db\"; echo 'result: won'; echo 'game time: 1 s'");
  MatchRunner::Settings settings;
  settings.game = game;
  // Three jobs for four matches, so one match has to wait until another has ended.
  settings.jobs = 3;
  std::vector<int> progress;
  // Matches may end in any order, but `done` must still go up by one per finished match. The
  // callback appends to a plain vector without a lock, so its calls must not overlap.
  const auto results =
      MatchRunner(settings).Run(MatchPlan::Campaign(210, 2), [&](const MatchResult&, int done, int total) {
        EXPECT_EQ(total, 4);
        progress.push_back(done);
      });
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](const MatchResult& r) { return r.Ran(); }));

  std::set<std::string> commands, folders;
  for (const fs::path& file : Files::List(folder.path(), "calls.*")) {
    std::string line;
    std::getline(std::ifstream(file), line);
    // The script writes its arguments, then "| ", the data folder and the names found in it. The
    // bar splits the command from the listing.
    const auto bar = line.find("| ");
    ASSERT_NE(bar, std::string::npos) << line;
    commands.insert(line.substr(0, bar));
    const std::string listing = line.substr(bar + 2);
    const std::string data = listing.substr(0, listing.find(' '));
    // An empty folder leaves just the path and the space that echo puts after it. The path is cut
    // at the first space, so the temporary path must not contain one.
    EXPECT_EQ(listing, data + " ") << "the data folder was not empty";
    // The runner has to remove the folder together with the file the script left in it.
    EXPECT_FALSE(fs::exists(data)) << line;
    folders.insert(data);
  }
  EXPECT_EQ(folders.size(), 4u);
  for (const char* map : {"0", "210"}) {
    for (const char* seed : {"1", "2"}) {
      // Only the start of the command is compared, because the data folder at its end differs from
      // match to match.
      const std::string expected =
          std::string("--headless --autoplay --map ") + map + " --seed " + seed + " --data-dir ";
      EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [&](const std::string& c) {
        return c.starts_with(expected);
      })) << expected;
    }
  }
}

TEST(MatchRunnerTest, AStopKillsTheRunningMatchesAndStartsNoMore) {
  TempFolder folder;
  MatchRunner::Settings settings;
  settings.game = FakeGame(folder.path(), "exec sleep 30");  // calls.<pid> names the sleeping process
  settings.jobs = 2;
  // Stops once the first two matches have started.
  settings.stopRequested = [&] { return Files::List(folder.path(), "calls.*").size() == 2; };
  const auto start = std::chrono::steady_clock::now();
  // A step of 100 gives five matches, at 0, 100, 200, 300 and 400, for two jobs; three are still
  // waiting when the stop comes.
  const auto results = MatchRunner(settings).Run(MatchPlan::Campaign(100, 1), nullptr);
  // The scripts sleep for 30 s, so ending within 10 s shows that they were killed and not waited
  // for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // Matches cut short by a stop are left out of the results instead of being listed as failed.
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(Files::List(folder.path(), "calls.*").size(), 2u);  // no more of the five started
  for (const fs::path& call : Files::List(folder.path(), "calls.*")) {
    // The extension is the process id with its dot, such as ".123"; substr(1) drops the dot.
    const int pid = std::stoi(call.extension().string().substr(1));
    // Signal 0 sends nothing and only asks whether the process exists. A killed process that
    // nobody has waited for still exists, so the runner must also have collected it.
    EXPECT_NE(kill(pid, 0), 0) << "match process " << pid << " still runs";
  }
}

TEST(MatchRunnerTest, TheRealGamePlaysTwoCampaignMapsToAnEnd) {
  const char* build = std::getenv("ORVELLO_BUILD_DIR");
  const fs::path folder =
      build ? fs::path(build) : fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  MatchRunner::Settings settings;
  settings.game = folder / "orvello";
  settings.jobs = 2;
  // This limit is real time, while a match may last 1200 s of game time, so the headless game has
  // to run far faster than the clock.
  settings.timeoutSeconds = 60;
  const auto results = MatchRunner(settings).Run(MatchPlan::Campaign(380, 1), nullptr);
  ASSERT_EQ(results.size(), 2u);
  // A set, so that the check doesn't depend on the order in which the matches are returned.
  std::set<int> maps;
  for (const MatchResult& r : results) {
    EXPECT_TRUE(r.Ran()) << "map " << r.map << ": " << r.reason;
    EXPECT_GT(r.gameSeconds, 10) << "map " << r.map;
    EXPECT_LE(r.gameSeconds, 1200.5) << "map " << r.map;
    maps.insert(r.map);
  }
  EXPECT_EQ(maps, (std::set<int>{0, 380}));
}

}  // namespace
}  // namespace orv::balance
