// The map tools' numbering of new map files and their photographs in the battle scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "LevelNumbering.h"
#include "MapPhotographer.h"
#include "platform/codec/Png.h"
#include "platform/files/Files.h"
#include "support/ProfileFixture.h"

namespace orv::maptools {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the file is complete when Touch
// returns.
void Touch(const fs::path& file, const std::string& text = "{}") {
  std::ofstream(file) << text;
}

// The text file and the folder named like a map must both be left out, and the names come back
// sorted and without their extension. After the shuffle only the set of names is known, so a
// sorted copy is compared and the expected pairs are built from the shuffled names themselves.
TEST(LevelNumbering, ThreeNewFilesGetTheNumbersAfterTheExistingLevelsInShuffledOrder) {
  TempFolder folder;
  for (const char* name : {"Map_a.json", "Map_b.json", "Map_c.json", "notes.txt"})
    Touch(folder.path() / name);
  fs::create_directory(folder.path() / "sub.json");
  std::vector<std::string> names = LevelNumbering::GetFileLevelIndex(folder.path());
  EXPECT_EQ(names, (std::vector<std::string>{"Map_a", "Map_b", "Map_c"}));
  LevelNumbering::Shuffle(names);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Map_a", "Map_b", "Map_c"}));
  EXPECT_EQ(LevelNumbering::Pairs(names),
            "{\"281\",\"" + names[0] + "\"},{\"282\",\"" + names[1] + "\"},{\"283\",\"" + names[2] + "\"},");
}

class MapPhotographerTest : public ::testing::Test {
 protected:
  std::vector<std::string> lines;
  std::function<void(const std::string&)> Progress() {
    // The callback holds a pointer to the fixture, so it must not be called after the test ends.
    return [this](const std::string& line) { lines.push_back(line); };
  }
  static fs::path BuildFolder() {
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    // Without the variable, a binary at build/tests/name gives build: the first parent_path()
    // drops the name, the second drops tests.
    return build ? fs::path(build) : fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  }
};

TEST_F(MapPhotographerTest, AnEmptyFolderCompletesAtOnceAndAMissingOneIsReported) {
  TempFolder in, out;
  // The output folder "made" does not exist yet; it must be created even when there is no map to
  // photograph.
  EXPECT_EQ(MapPhotographer::Photograph(in.path(), out.path() / "made", BuildFolder(), Progress()), 0);
  EXPECT_EQ(lines.back(), "Complete All Map!");
  EXPECT_TRUE(fs::is_directory(out.path() / "made"));
  EXPECT_THROW(MapPhotographer::Photograph(in.path() / "missing", out.path(), BuildFolder(), Progress()),
               std::runtime_error);
}

TEST_F(MapPhotographerTest, EachMapFileBecomesAPictureOfTheBattleScene) {
  TempFolder in, out;
  // Reads a staged map, so the content-stage folder must have been built before this test runs.
  const auto map = Files::ReadAllText(BuildFolder() / "content-stage" / "mapclassic" / "Map_1.json");
  ASSERT_TRUE(map);
  Touch(in.path() / "Map_1.json", *map);
  EXPECT_EQ(MapPhotographer::Photograph(in.path(), out.path(), BuildFolder(), Progress()), 1);
  // The picture's name keeps the whole map file name and adds .png to it.
  const auto bytes = Files::ReadAllBytes(out.path() / "Map_1.json.png");
  ASSERT_TRUE(bytes);
  const auto picture = Png::Decode(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1280);
  EXPECT_EQ(picture->height, 720);
  EXPECT_EQ(lines.back(), "Complete All Map!");
}

}  // namespace
}  // namespace orv::maptools
