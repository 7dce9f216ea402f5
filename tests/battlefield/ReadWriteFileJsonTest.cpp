/*
 * Runs the map file reader and writer against real files in a temporary folder that each test
 * makes for itself. Writing answers in two ways, with a returned bool and an error code, while
 * reading gives the empty string for every refusal tested here. The tests pin which combination
 * each situation produces.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "battlefield/GRIVReadWriteFileJson.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

TEST(ReadWriteFileJson, WritesOnceWithALineBreakAndNeverOverwrites) {
  test::TempFolder folder;
  const auto file = folder / "Map_1.json";
  std::error_code error;
  EXPECT_EQ(GRIVReadWriteFileJson::ReadFileJson(file), "");
  ASSERT_TRUE(GRIVReadWriteFileJson::WriteFileJson(file, "{\"Snow\":\"\"}", error));
  EXPECT_EQ(GRIVReadWriteFileJson::ReadFileJson(file), "{\"Snow\":\"\"}\n");
  // False with a clear error code means that the file was already there; its old text must
  // survive.
  EXPECT_FALSE(GRIVReadWriteFileJson::WriteFileJson(file, "{}", error));
  EXPECT_FALSE(error);
  EXPECT_EQ(GRIVReadWriteFileJson::ReadFileJson(file), "{\"Snow\":\"\"}\n");
}

TEST(ReadWriteFileJson, FileSystemErrorsReachTheCallerAndLeaveNothingBehind) {
  test::TempFolder folder;
  std::error_code error;
  EXPECT_FALSE(GRIVReadWriteFileJson::WriteFileJson(folder / "no-such-folder" / "Map_1.json", "{}", error));
  EXPECT_TRUE(error);
  // The failed write must not create the missing folder either.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Own map files come from outside the game: a FIFO under a map's name hung the game, a huge file was read
// whole, and a link could lead anywhere.
TEST(ReadWriteFileJson, ReadsOnlyRegularMapSizedFilesOfTheirFolder) {
  test::TempFolder outside;
  test::TempFolder folder;
  std::ofstream(outside / "elsewhere.json") << "{}";
  // The limit is inclusive: 1 << 20 is 1,048,576 bytes and is still read whole, while one byte
  // more gives an empty string.
  std::ofstream(folder / "limit.json") << std::string(1 << 20, ' ');
  std::ofstream(folder / "over.json") << std::string((1 << 20) + 1, ' ');
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  std::filesystem::create_symlink(outside / "elsewhere.json", folder / "link.json");
  EXPECT_EQ(GRIVReadWriteFileJson::ReadFileJson(folder / "limit.json").size(), std::size_t{1} << 20);
  for (const char* refused : {"over.json", "pipe.json", "link.json"})
    EXPECT_EQ(GRIVReadWriteFileJson::ReadFileJson(folder / refused), "") << refused;
}

}  // namespace
}  // namespace orv
