#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace orv {
namespace {

struct Outcome {
  int status = -1;
  std::string out;  // standard output and standard error
};

Outcome Orvello(const std::filesystem::path& folder, const std::string& arguments) {
  const char* build = std::getenv("ORVELLO_BUILD_DIR");
  const std::string command = "'" + std::string(build ? build : ".") + "/orvello' --data-dir '" +
                              folder.string() + "' " + arguments + " 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A map that cannot be played ended in twenty game minutes of waiting and a "lost"; now the run ends at once
// with status 2 and says why, and the profile is not touched.
TEST(MapOption, AMapThatCannotBePlayedEndsTheRunBeforeTheProfileIsWritten) {
  test::TempFolder folder;
  std::ofstream(folder / "broken.json") << "{\"not\": \"a map\"";
  std::ofstream(folder / "huge.json") << std::string((1 << 20) + 1, ' ');
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  struct Case {
    const char* map;
    const char* says;
  };
  const Case cases[] = {
      {"420", "campaign positions are 0 to 419"},
      {"x", "campaign positions are 0 to 419"},
      {"nice:0", "picture maps are nice:1"},
      {"nice:999", "picture map MapNice_999.json does not exist"},
      {"own:", "own: needs the name"},
      {"own:missing.json", "missing.json does not exist"},
      {"own:broken.json", "broken.json does not read as a map"},
      {"own:huge.json", "is larger than 1048576 bytes"},
      {"own:pipe.json", "is not a regular file"},
      {"'own:a\tb'", "the name holds control characters"},
  };
  for (const Case& c : cases) {
    const Outcome run = Orvello(folder.path(), std::string("--headless --autoplay --map ") + c.map);
    EXPECT_EQ(run.status, 2) << c.map << "\n" << run.out;
    EXPECT_NE(run.out.find("--map names no map that can be played"), std::string::npos) << c.map << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.map << "\n" << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db")) << c.map;
  }
}

// A fresh profile has no campaign records until the selection screen makes them; a battle started with --map
// makes them the same way, and plays from them.
TEST(MapOption, AFreshProfileGetsTheCampaignRecordsTheSelectionScreenMakes) {
  test::TempFolder folder;
  const Outcome run = Orvello(folder.path(), "--headless --autoplay --seed 12 --map 40");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("is not in the profile's"), std::string::npos) << run.out;
  const Outcome maps = Orvello(folder.path(), "profile get KEY_ALL_MAP");
  // 420 map entries, the first open; position 40 lies in stage 2, whose maps load records 15 to 34.
  std::size_t entries = 0;
  for (std::size_t at = 0; (at = maps.out.find("\"LevelMap\":", at)) != std::string::npos; ++at) ++entries;
  EXPECT_EQ(entries, 420u) << maps.out.substr(0, 300);
  EXPECT_EQ(maps.out.find("{\"LevelMap\":0,\"BlockMap\":true}"), maps.out.find("{\"LevelMap\""));
  EXPECT_EQ(Orvello(folder.path(), "profile get KEY_TANK_MAP").out.find("{\"lsInfoTank\":[0,1,2,3,"), 0u);
}

}  // namespace
}  // namespace orv
