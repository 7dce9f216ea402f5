#include <gtest/gtest.h>

#include "platform/files/AppPackage.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Files, PatternMatching) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"Map_1_abc.json", "Map_*.json", true},
      {"Map_1.json", "Map_*.json", true},
      {"Map_.json", "Map_*.json", true},
      {"Map_1.jso", "Map_*.json", false},
      {"map_1.json", "Map_*.json", false},
      {"a.b", "?.?", true},
      {"ab.b", "?.?", false},
      {"", "*", true},
      {"x", "", false},
      {"aaab", "*a*b", true},
      {"abcabd", "*ab?", true},
      {"abc", "a**c", true},
      {"abc", "*d*", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(Files, WritesReadsAndLists) {
  test::TempFolder folder;
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllText(folder / "Map_2.json", "two", error));
  ASSERT_TRUE(Files::WriteAllText(folder / "Map_1.json", "one", error));
  ASSERT_TRUE(Files::WriteAllText(folder / "other.txt", "x", error));
  std::filesystem::create_directory(folder / "Map_dir.json");
  EXPECT_EQ(Files::List(folder.path(), "Map_*.json"),
            (std::vector<std::filesystem::path>{folder / "Map_1.json", folder / "Map_2.json"}));
  EXPECT_TRUE(Files::List(folder / "missing", "*").empty());

  ASSERT_TRUE(Files::WriteAllText(folder / "Map_1.json", "replaced", error));
  EXPECT_EQ(Files::ReadAllText(folder / "Map_1.json"), "replaced");
  EXPECT_EQ(Files::ReadAllText(folder / "missing"), std::nullopt);
  EXPECT_EQ(Files::ReadAllBytes(folder / "Map_dir.json"), std::nullopt);

  EXPECT_FALSE(Files::CreateNew(folder / "Map_2.json", AsBytes("new"), error));
  EXPECT_FALSE(error);
  EXPECT_EQ(Files::ReadAllText(folder / "Map_2.json"), "two");
  EXPECT_TRUE(Files::CreateNew(folder / "Map_3.json", AsBytes("three"), error));
  EXPECT_EQ(Files::ReadAllText(folder / "Map_3.json"), "three");

  EXPECT_TRUE(Files::Delete(folder / "Map_3.json"));
  EXPECT_TRUE(Files::Delete(folder / "Map_3.json"));
  EXPECT_FALSE(Files::Exists(folder / "Map_3.json"));
  // No temporary files are left behind.
  EXPECT_EQ(Files::List(folder.path(), "*tmp*").size(), 0u);
}

TEST(Files, FailedWritesKeepTheOldFile) {
  test::TempFolder folder;
  std::error_code error;
  EXPECT_FALSE(Files::WriteAllText(folder / "missing" / "a.txt", "x", error));
  EXPECT_TRUE(error);
  ASSERT_TRUE(Files::WriteAllText(folder / "a.txt", "old", error));
  std::filesystem::permissions(folder.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool refused = !Files::WriteAllText(folder / "a.txt", "new", error);
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  if (refused) {
    EXPECT_TRUE(error);
  }  // else running as root, which may write anyway
  EXPECT_EQ(Files::ReadAllText(folder / "a.txt"), refused ? "old" : "new");
}

TEST(AppPackage, ReadsPlainNamesFromItsFolderOnly) {
  test::TempFolder folder;
  std::error_code error;
  std::filesystem::create_directory(folder / "package");
  ASSERT_TRUE(Files::WriteAllText(folder / "package" / "a.up", "packaged", error));
  ASSERT_TRUE(Files::WriteAllText(folder / "outside.up", "outside", error));
  AppPackage::SetFolderOverride(folder / "package");
  EXPECT_EQ(AppPackage::ReadAsset("a.up"), Files::ReadAllBytes(folder / "package" / "a.up"));
  EXPECT_EQ(AppPackage::ReadAsset("b.up"), std::nullopt);
  EXPECT_EQ(AppPackage::ReadAsset("../outside.up"), std::nullopt);
  EXPECT_EQ(AppPackage::ReadAsset(".."), std::nullopt);
  AppPackage::SetFolderOverride({});
}

}  // namespace
}  // namespace orv
