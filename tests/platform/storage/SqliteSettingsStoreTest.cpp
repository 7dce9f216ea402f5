#include "platform/storage/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using Access = SqliteSettingsStore::Access;

std::vector<char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("settings.db.unreadable-"))
      found.push_back(entry.path());
  }
  return found;
}

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteSettingsStore> Open(Access access = Access::ReadWrite) {
    return SqliteSettingsStore::Open(file_, access);
  }

  test::TempFolder folder_;
  std::filesystem::path file_ = folder_.path() / "settings.db";
};

TEST_F(SqliteSettingsStoreTest, SavedValuesOfEachKindSurviveReopening) {
  auto store = Open();
  store->SetInt("int", -7);
  store->SetFloat("float", 0.1f);
  store->SetString("text", "héllo\n\"x\"");
  store->SetString("empty", "");
  ASSERT_TRUE(store->Save());
  store = Open();
  EXPECT_EQ(store->GetInt("int", 0), -7);
  EXPECT_EQ(store->GetFloat("float", 0), 0.1f);
  EXPECT_EQ(store->GetString("text", ""), "héllo\n\"x\"");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"empty", "float", "int", "text"}));
}

TEST_F(SqliteSettingsStoreTest, ReadsOfAnotherKindOrAbsentKeyAnswerTheDefault) {
  auto store = Open();
  store->SetString("text", "12");
  store->SetInt("int", 12);
  EXPECT_EQ(store->GetInt("text", 5), 5);
  EXPECT_EQ(store->GetFloat("int", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("int", "d"), "d");
  EXPECT_EQ(store->GetInt("absent", 9), 9);
  EXPECT_FALSE(store->HasKey("absent"));
}

TEST_F(SqliteSettingsStoreTest, ChangesWithoutSaveAreLostAndDeletionsNeedSaveToo) {
  auto store = Open();
  store->SetInt("kept", 1);
  store->SetInt("deleted", 2);
  ASSERT_TRUE(store->Save());
  store->SetInt("kept", 3);
  store->SetInt("unsaved", 4);
  EXPECT_TRUE(store->DeleteKey("deleted"));
  EXPECT_FALSE(store->DeleteKey("never"));
  EXPECT_FALSE(store->HasKey("deleted"));
  store = Open();
  EXPECT_EQ(store->GetInt("kept", 0), 1);
  EXPECT_FALSE(store->HasKey("unsaved"));
  EXPECT_TRUE(store->HasKey("deleted"));
  EXPECT_TRUE(store->DeleteKey("deleted"));
  ASSERT_TRUE(store->Save());
  EXPECT_FALSE(Open()->HasKey("deleted"));
}

// A damaged or foreign file is moved aside with a log line; the game goes on with an empty store it can save.
class UnreadableStoreFileTest : public SqliteSettingsStoreTest,
                                public ::testing::WithParamInterface<std::string> {
 protected:
  // A real store of several pages, to truncate.
  std::vector<char> ValidStoreBytes() {
    {
      auto store = Open();
      for (int i = 0; i < 400; ++i)
        store->SetString("key" + std::to_string(i), std::string(64, 'a' + i % 26));
      store->Save();
    }
    std::filesystem::remove(file_.string() + "-wal");
    std::filesystem::remove(file_.string() + "-shm");
    return ReadBytes(file_);
  }
};

TEST_P(UnreadableStoreFileTest, IsMovedAsideAndAFreshStoreStarts) {
  std::vector<char> bytes;
  if (GetParam() == "random bytes") {
    std::mt19937 random(7);
    for (int i = 0; i < 9000; ++i) bytes.push_back(static_cast<char>(random()));
  } else if (GetParam() == "text file") {
    const std::string text = "KEY_GOLD_PLAYER=500\n";
    bytes.assign(text.begin(), text.end());
  } else {
    auto valid = ValidStoreBytes();
    ASSERT_GT(valid.size(), 8192u);
    bytes.assign(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2));
  }
  WriteBytes(file_, bytes);
  const auto logFile = folder_.path() / "log.txt";
  Log::SetFile(logFile);
  auto store = Open();
  Log::SetFile({});

  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->Keys().empty());
  const auto aside = MovedAside(folder_.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
  const auto log = ReadBytes(logFile);
  EXPECT_NE(std::string(log.begin(), log.end()).find("moved aside"), std::string::npos);

  store->SetInt("after", 1);
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(Open()->GetInt("after", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStoreFileTest,
                         ::testing::Values("random bytes", "text file", "truncated store"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(SqliteSettingsStoreTest, ReadOnlyAccessNeverChangesTheFiles) {
  auto missing = Open(Access::ReadOnly);
  EXPECT_TRUE(missing->Keys().empty());
  missing->SetInt("x", 1);
  EXPECT_FALSE(missing->Save());
  EXPECT_FALSE(std::filesystem::exists(file_));

  {
    auto store = Open();
    store->SetInt("gold", 500);
    ASSERT_TRUE(store->Save());
  }
  const auto before = ReadBytes(file_);
  const auto walBefore = ReadBytes(file_.string() + "-wal");
  {
    auto reader = Open(Access::ReadOnly);
    EXPECT_EQ(reader->GetInt("gold", 0), 500);
    reader->SetInt("gold", 1);
    reader->DeleteKey("gold");
    EXPECT_FALSE(reader->Save());
  }
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(ReadBytes(file_.string() + "-wal"), walBefore);
  EXPECT_EQ(Open()->GetInt("gold", 0), 500);
}

TEST_F(SqliteSettingsStoreTest, ReadOnlyAccessToAnUnreadableFileReadsEmptyAndLeavesIt) {
  WriteBytes(file_, std::vector<char>(3000, 'x'));
  auto reader = Open(Access::ReadOnly);
  EXPECT_TRUE(reader->Keys().empty());
  EXPECT_TRUE(MovedAside(folder_.path()).empty());
  EXPECT_EQ(ReadBytes(file_), std::vector<char>(3000, 'x'));
}

TEST_F(SqliteSettingsStoreTest, AFolderThatCannotHoldTheFileKeepsValuesInMemory) {
  WriteBytes(folder_.path() / "not-a-folder", {'x'});
  auto store = SqliteSettingsStore::Open(folder_.path() / "not-a-folder" / "settings.db");
  EXPECT_FALSE(store->persistent());
  store->SetInt("x", 3);
  EXPECT_EQ(store->GetInt("x", 0), 3);
  EXPECT_FALSE(store->Save());
}

}  // namespace
}  // namespace orv
