/*
 * Tests file helpers against a real temporary folder: name patterns, whole-file reads and writes,
 * checked reads of files from outside, the test for staying inside a folder, and reading packaged
 * assets. Expected failures come back as false, an empty optional or a FileRefusal value, and the
 * tests check that they leave existing content alone. Links, FIFOs and a device are made on
 * purpose, because a path's name says nothing about what opening it would do.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files/AppPackage.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

// Gives a view of the text's own memory without a copy, so the text must outlive the span. The
// callers pass string literals, which last for the whole run; their closing zero is not part of
// the view.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Files, PatternMatching) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star may stand for no characters, a question mark for exactly one, and case counts. "abcabd"
  // against "*ab?" needs a second try: the first "ab" takes "c" for the question mark and leaves
  // "abd" over, so the star has to grow to "abc" before "ab" and "d" fit.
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
  // A folder whose name fits the pattern must not be listed. Map_2 was written before Map_1, so
  // the expected order below shows that the list is sorted and not in order of creation.
  std::filesystem::create_directory(folder / "Map_dir.json");
  EXPECT_EQ(Files::List(folder.path(), "Map_*.json"),
            (std::vector<std::filesystem::path>{folder / "Map_1.json", folder / "Map_2.json"}));
  EXPECT_TRUE(Files::List(folder / "missing", "*").empty());

  ASSERT_TRUE(Files::WriteAllText(folder / "Map_1.json", "replaced", error));
  EXPECT_EQ(Files::ReadAllText(folder / "Map_1.json"), "replaced");
  EXPECT_EQ(Files::ReadAllText(folder / "missing"), std::nullopt);
  EXPECT_EQ(Files::ReadAllBytes(folder / "Map_dir.json"), std::nullopt);

  // A false result with a clear error means the name was already taken, which callers can tell
  // from a failed write. The old content stays.
  EXPECT_FALSE(Files::CreateNew(folder / "Map_2.json", AsBytes("new"), error));
  EXPECT_FALSE(error);
  EXPECT_EQ(Files::ReadAllText(folder / "Map_2.json"), "two");
  EXPECT_TRUE(Files::CreateNew(folder / "Map_3.json", AsBytes("three"), error));
  EXPECT_EQ(Files::ReadAllText(folder / "Map_3.json"), "three");

  EXPECT_TRUE(Files::Delete(folder / "Map_3.json"));
  // Deleting a file that is already gone counts as success.
  EXPECT_TRUE(Files::Delete(folder / "Map_3.json"));
  EXPECT_FALSE(Files::Exists(folder / "Map_3.json"));
  // No temporary files are left behind.
  EXPECT_EQ(Files::List(folder.path(), "*tmp*").size(), 0u);
}

TEST(Files, FailedWritesKeepTheOldFile) {
  test::TempFolder folder;
  std::error_code error;
  // The parent folder is not made on the way, so this write fails and sets the error.
  EXPECT_FALSE(Files::WriteAllText(folder / "missing" / "a.txt", "x", error));
  EXPECT_TRUE(error);
  ASSERT_TRUE(Files::WriteAllText(folder / "a.txt", "old", error));
  // Without write permission on the folder, no entry can be added or renamed in it, though a.txt
  // itself stays writable. A refused write must therefore leave "old" whole.
  std::filesystem::permissions(folder.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool refused = !Files::WriteAllText(folder / "a.txt", "new", error);
  // Restored before any check, so that the temporary folder can be cleared whatever the outcome.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  if (refused) {
    EXPECT_TRUE(error);
  }  // else running as root, which may write anyway
  EXPECT_EQ(Files::ReadAllText(folder / "a.txt"), refused ? "old" : "new");
}

// Files from outside the game: only regular files are opened (a FIFO would block the reader for ever), and a
// size limit holds before anything is read.
TEST(Files, CheckedReadsRefuseOddKindsAndLargeFiles) {
  test::TempFolder folder;
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllText(folder / "small", "1234", error));
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "dir");
  std::filesystem::create_symlink(folder / "fifo", folder / "link-to-fifo");
  // Reading this device would go on without end, so it has to be turned down by kind; its case
  // below sets no size limit that could stop it instead.
  std::filesystem::create_symlink("/dev/zero", folder / "link-to-device");
  std::filesystem::create_symlink(folder / "small", folder / "link-to-small");
  struct Case {
    const char* name;
    std::uint64_t limit;
    FileRefusal refusal;
  };
  // The limit is inclusive: the four bytes of "small" pass with a limit of 4 and are too large for
  // 3. Links are judged by what they lead to, so a link to a regular file is read and one to a
  // FIFO is refused.
  const Case cases[] = {
      {"small", 4, FileRefusal::None},
      {"small", 3, FileRefusal::TooLarge},
      {"link-to-small", 4, FileRefusal::None},
      {"missing", 4, FileRefusal::Missing},
      {"fifo", 4, FileRefusal::NotRegularFile},
      {"link-to-fifo", 4, FileRefusal::NotRegularFile},
      {"link-to-device", Files::kNoLimit, FileRefusal::NotRegularFile},
      {"dir", 4, FileRefusal::NotRegularFile},
  };
  for (const auto& c : cases) {
    // Starts at a value that no case expects, so a read that forgot to set the refusal would fail
    // the comparison.
    FileRefusal refusal = FileRefusal::Unreadable;
    const auto text = Files::ReadAllText(folder / c.name, c.limit, refusal);
    EXPECT_EQ(refusal, c.refusal) << c.name;
    EXPECT_EQ(text.has_value(), c.refusal == FileRefusal::None) << c.name;
    // CheckRegularFile takes no limit and so cannot report a file as too large.
    if (c.refusal != FileRefusal::TooLarge) {
      EXPECT_EQ(Files::CheckRegularFile(folder / c.name), c.refusal) << c.name;
    }
  }
  EXPECT_EQ(Files::ReadAllBytes(folder / "fifo"), std::nullopt);
  EXPECT_EQ(Files::Describe(FileRefusal::TooLarge, 1048576), "is larger than 1048576 bytes");
}

TEST(Files, StaysInsideFollowsLinks) {
  test::TempFolder outside;
  test::TempFolder folder;
  std::error_code error;
  std::filesystem::create_directory(folder / "maps");
  ASSERT_TRUE(Files::WriteAllText(folder / "maps" / "a.json", "a", error));
  ASSERT_TRUE(Files::WriteAllText(outside / "secret", "s", error));
  std::filesystem::create_symlink(outside / "secret", folder / "out-link");
  std::filesystem::create_symlink(folder / "maps" / "a.json", folder / "in-link");
  std::filesystem::create_directory_symlink(outside.path(), folder / "out-dir");
  EXPECT_TRUE(Files::StaysInside(folder.path(), folder / "maps" / "a.json"));
  EXPECT_TRUE(Files::StaysInside(folder.path(), folder / "in-link"));
  // A path need not exist yet to count as inside, which lets a caller check a file it is about to
  // make.
  EXPECT_TRUE(Files::StaysInside(folder.path(), folder / "not-yet-made.db"));
  EXPECT_FALSE(Files::StaysInside(folder.path(), folder / "out-link"));
  // The link's target does not exist, yet it still points outside. Treating it like a plain
  // missing name would let a later write create the file over there.
  std::filesystem::create_symlink(outside / "not-yet-made.log", folder / "dangling-out-link");
  EXPECT_FALSE(Files::StaysInside(folder.path(), folder / "dangling-out-link"));
  EXPECT_FALSE(Files::StaysInside(folder.path(), folder / "out-dir" / "secret"));
  // The two steps up cancel "maps" and then the folder itself, so this ends beside the folder.
  EXPECT_FALSE(Files::StaysInside(folder.path(), folder / "maps" / ".." / ".." / "elsewhere"));
  // A sibling whose name starts like the folder's is not inside it.
  EXPECT_FALSE(Files::StaysInside(folder / "maps", folder / "maps2" / "x"));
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
  // This file does exist, so the empty result comes from the name being refused and not from a
  // failed lookup.
  EXPECT_EQ(AppPackage::ReadAsset("../outside.up"), std::nullopt);
  EXPECT_EQ(AppPackage::ReadAsset(".."), std::nullopt);
  // The override is shared state; an empty path clears it before the temporary folder goes away.
  AppPackage::SetFolderOverride({});
}

}  // namespace
}  // namespace orv
