/*
 * Runs the game's executable as a command-line tool on the fixture's data folder and checks what
 * `profile get`, `profile dump` and `profile reset` print and leave on disk. Each test first
 * writes a profile in this process and closes the store, so the child process reads saved values.
 * Only exit status and standard output are compared; standard error is dropped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "backend/IOManager.h"
#include "platform/device/WallClock.h"
#include "profile/GRIVDataManager.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

struct Outcome {
  int status;
  std::string out;
};

// A file that can't be opened reads as an empty string, so a store without a -wal file still
// compares.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's executable in a process of its own, with the given standard input.
class ProfileCommandTest : public test::ProfileFixture {
 protected:
  Outcome Orvello(const std::string& arguments, const std::string& input = "") {
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    // The input is printf's format string inside single quotes: a backslash and n become a
    // newline, while a quote or a percent sign would break it. The pipeline's status is that of
    // its last command, the game.
    const std::string command = "printf '" + input + "' | '" + std::string(build ? build : ".") +
                                "/orvello' --data-dir '" + folder().string() + "' " + arguments +
                                " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome run{-1, {}};
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  // A profile as a game run leaves it; the lives use the real clock, as the tool does.
  void PlaySomething() {
    WallClock::SetSource(nullptr);
    DM::SetGoldPlayer(500);
    DM::SetDataStarMapNice({3, 0, 2});
    DM::SaveAllMap({{{0, true}, {1, false}}});
    DM::SetLife(3);
    Restart();  // closes the store, as the game ends
  }
};

TEST_F(ProfileCommandTest, GetPrintsOneDecodedValueInANewProcess) {
  PlaySomething();
  EXPECT_EQ(Orvello("profile get KEY_SAVE_LIST_STAR_MAP_NICE").out, "[3,0,2]\n");
  EXPECT_EQ(Orvello("profile get KEY_GOLD_PLAYER").out, "500\n");
  // PlaySomething never stores this key, so the 3 is the default.
  EXPECT_EQ(Orvello("profile get KEY_ITEM_SHOVEL").out, "3\n");
  EXPECT_EQ(Orvello("profile get KEY_NO_SUCH_THING").status, 2);
}

TEST_F(ProfileCommandTest, DumpListsEveryValueAndChangesNothing) {
  PlaySomething();
  // With SQLite's write-ahead log, recent commits may sit in the -wal file, so both files count as
  // the store's content.
  const std::string before = ReadFile(storeFile()) + ReadFile(storeFile().string() + "-wal");
  const Outcome dump = Orvello("profile dump");
  EXPECT_EQ(dump.status, 0);
  // The leading newline ties each text to the start of a line. The lives entry stops inside the
  // waiting time, which runs on with the clock.
  for (const char* line :
       {"\nKEY_GOLD_PLAYER = 500\n", "\nKEY_SOUND_GAME = true\n",
        "\nKEY_ITEM_SHOVEL = 3  (default: not stored)\n",
        "\nKEY_ALL_MAP = "
        "{\"lsInfoMap\":[{\"LevelMap\":0,\"BlockMap\":true},{\"LevelMap\":1,\"BlockMap\":false}]}\n",
        "\nKEY_LIFE = 3  (next life in 1", "\nKEY_ROBOT_08_AVARTAR_INDEX = 0"}) {
    EXPECT_NE(dump.out.find(line), std::string::npos) << line << "\nin:\n" << dump.out;
  }
  EXPECT_EQ(ReadFile(storeFile()) + ReadFile(storeFile().string() + "-wal"), before);
}

TEST_F(ProfileCommandTest, ResetAsksFirstAndKeepsOtherSettings) {
  PlaySomething();
  store().SetInt("SOME_OTHER_SETTING", 7);
  store().Save();
  Restart();
  const Outcome kept = Orvello("profile reset", "n\\n");
  EXPECT_NE(kept.out.find("[y/N]"), std::string::npos);
  EXPECT_EQ(Orvello("profile get KEY_GOLD_PLAYER").out, "500\n");

  const Outcome reset = Orvello("profile reset", "y\\n");
  EXPECT_EQ(reset.status, 0);
  EXPECT_NE(reset.out.find("deleted"), std::string::npos);
  EXPECT_EQ(Orvello("profile get KEY_GOLD_PLAYER").out, "0\n");
  EXPECT_EQ(Orvello("profile get KEY_LIFE").out, "5\n");
  // Reopens the store to see what the child process left on disk.
  Restart();
  EXPECT_EQ(store().GetInt("SOME_OTHER_SETTING", 0), 7);
  // With --yes no answer is piped in, and the setting that was kept doesn't count as profile data.
  EXPECT_NE(Orvello("profile reset --yes").out.find("empty"), std::string::npos);
}

}  // namespace
}  // namespace orv
