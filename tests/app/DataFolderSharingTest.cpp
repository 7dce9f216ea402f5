#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "support/TempFolder.h"

namespace orv {
namespace {

// One run of the game's executable, started at once and waited for later, so that two can overlap.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& folder, const std::string& arguments) {
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    const std::string command = "'" + std::string(build ? build : ".") + "/orvello' --data-dir '" +
                                folder.string() + "' " + arguments + " 2>&1";
    pipe_ = popen(command.c_str(), "r");
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (pipe_) pclose(pipe_);
  }

  // Waits for the end; returns the exit status (-1 if it did not exit) and the output.
  int Finish(std::string& out) {
    if (!pipe_) return -1;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe_)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe_);
    pipe_ = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  FILE* pipe_ = nullptr;
};

int StarsOf(const std::string& report) {
  std::smatch match;
  return std::regex_search(report, match, std::regex("\nstars: (\\d)\n")) ? std::stoi(match[1]) : -1;
}

// Two games on one folder each kept a copy of the profile, and the one that saved last wrote over the other's
// stars. Twenty pairs of scripted matches, each pair started together on one folder: every match that ran
// keeps its stars, and a game that could not have the folder says so and changes nothing.
TEST(DataFolderSharing, TwoGamesOnOneFolderLoseNothing) {
  test::TempFolder folder;
  constexpr int kPairs = 20;
  std::vector<int> expected(2 * kPairs, 0);
  int refused = 0;
  for (int pair = 0; pair < kPairs; ++pair) {
    const int positions[2] = {2 * pair, 2 * pair + 1};
    GameProcess first(folder.path(), "--headless --autoplay --seed 12 --map " + std::to_string(positions[0]));
    GameProcess second(folder.path(),
                       "--headless --autoplay --seed 12 --map " + std::to_string(positions[1]));
    GameProcess* runs[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
      std::string out;
      const int status = runs[i]->Finish(out);
      if (status == 0) {
        expected[positions[i]] = StarsOf(out);
        EXPECT_GE(expected[positions[i]], 0) << out;
      } else {
        ++refused;
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("is in use by another Orvello"), std::string::npos) << out;
      }
    }
  }
  std::string stored;
  ASSERT_EQ(GameProcess(folder.path(), "profile get KEY_STAGE_LEVEL_MAP").Finish(stored), 0) << stored;
  const auto stars = nlohmann::json::parse(stored.substr(0, stored.find('\n')))["lsInfoStage"];
  for (int position = 0; position < 2 * kPairs; ++position)
    EXPECT_EQ(stars.at(position).get<int>(), expected[position]) << "campaign position " << position;
  std::printf("%d of %d games were refused the folder\n", refused, 2 * kPairs);
}

}  // namespace
}  // namespace orv
