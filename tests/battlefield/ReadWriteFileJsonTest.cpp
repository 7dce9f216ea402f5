#include <gtest/gtest.h>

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
  EXPECT_FALSE(GRIVReadWriteFileJson::WriteFileJson(file, "{}", error));
  EXPECT_FALSE(error);
  EXPECT_EQ(GRIVReadWriteFileJson::ReadFileJson(file), "{\"Snow\":\"\"}\n");
}

TEST(ReadWriteFileJson, FileSystemErrorsReachTheCallerAndLeaveNothingBehind) {
  test::TempFolder folder;
  std::error_code error;
  EXPECT_FALSE(GRIVReadWriteFileJson::WriteFileJson(folder / "no-such-folder" / "Map_1.json", "{}", error));
  EXPECT_TRUE(error);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace orv
