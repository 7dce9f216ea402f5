// The orvello_balance command: what it writes and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "BalanceTable.h"
#include "FakeGame.h"
#include "platform/codec/Png.h"
#include "platform/files/Files.h"
#include "support/ProfileFixture.h"

namespace orv::balance {
namespace {

namespace fs = std::filesystem;
using test::FakeGame;
using test::TempFolder;

// Without the environment variable this takes the folder two levels above the running test, so the
// executable has to sit in a direct subfolder of the build folder.
fs::path BuildFolder() {
  const char* build = std::getenv("ORVELLO_BUILD_DIR");
  return build ? fs::path(build) : fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Runs the tool over campaign positions 0 and 210 with one seed; its exit status.
int RunTool(const fs::path& game, const fs::path& out) {
  const std::string command = (BuildFolder() / "tools" / "balance" / "orvello_balance").string() +
                              " --map-step 210 --seeds 1 --jobs 2 --game '" + game.string() + "' --csv '" +
                              (out / "balance.csv").string() + "' --png '" +
                              (out / "chart" / "balance.png").string() + "' > '" +
                              (out / "console.txt").string() + "' 2>&1";
  // std::system returns a wait status, not an exit code, so it must be unpacked. An end other than
  // a normal exit gives -1, which matches none of the statuses the tests expect.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BalanceToolTest, LostMatchesStillEndWellAndWriteTheTableAndTheChart) {
  TempFolder folder;
  const fs::path game =
      FakeGame(folder.path(), "printf 'result: lost\\nlost because: no tanks left\\ngame time: 50.00 s\\n'");
  ASSERT_EQ(RunTool(game, folder.path()), 0)
      << Files::ReadAllText(folder.path() / "console.txt").value_or("");
  // The script prints no score, stars, kills or wall time, so those columns hold zeros; blanks are
  // kept for matches that failed. Position 210 lies in stage 210 / 35 + 1 = 7.
  EXPECT_EQ(
      Files::ReadAllText(folder.path() / "balance.csv"),
      std::string(BalanceTable::kCsvHeader) +
          "\n0,1,1,lost,no tanks left,50.00,0.000,0,0,0\n210,7,1,lost,no tanks left,50.00,0.000,0,0,0\n");
  // Nothing in the test makes the chart folder, so the tool has to create it before it writes the
  // picture.
  const auto png = Files::ReadAllBytes(folder.path() / "chart" / "balance.png");
  ASSERT_TRUE(png);
  const auto picture = Png::Decode(*png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1000);
  const std::string console = Files::ReadAllText(folder.path() / "console.txt").value_or("");
  // The line break right after "0 won" also shows that the last progress line has no estimate and
  // no failed count.
  EXPECT_NE(console.find("balance: 2/2 matches, 0 won\n"), std::string::npos) << console;
  EXPECT_NE(console.find("balance: stage 7: 1 maps, 1 matches, won 0 (0 %), median 50.0 s\n"),
            std::string::npos)
      << console;
}

TEST(BalanceToolTest, AMatchThatFailedToRunMakesTheExitStatusOneAndIsNamed) {
  TempFolder folder;
  // The space after 210 in the pattern ends the number, so just that map exits with 3 while map 0
  // reports a win.
  const fs::path game = FakeGame(folder.path(),
                                 "case \"$args\" in *'--map 210 '*) exit 3;; esac; "
                                 "printf 'result: won\\ngame time: 90.00 s\\n'");
  EXPECT_EQ(RunTool(game, folder.path()), 1);
  const std::string console = Files::ReadAllText(folder.path() / "console.txt").value_or("");
  EXPECT_NE(console.find("balance: map 210 seed 1 failed: exit status 3\n"), std::string::npos) << console;
  // One failed match doesn't cost the results of the others: the table is written although the
  // status is 1.
  EXPECT_TRUE(Files::Exists(folder.path() / "balance.csv"));
  // A game that isn't there gives 2, which callers can tell from the 1 of a match that failed.
  EXPECT_EQ(RunTool(folder.path() / "missing", folder.path()), 2);
}

}  // namespace
}  // namespace orv::balance
