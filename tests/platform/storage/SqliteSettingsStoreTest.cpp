/*
 * Exercises the SQLite-backed settings store against real files in temporary folders: round trips,
 * typed reads, damaged or odd files, missing permissions and read-only access. A typical test
 * opens a store, changes values in memory, calls Save and opens the file again to see what reached
 * the disk, since changes before a Save are visible only in the store that made them. Where the
 * log message matters, logging is sent to a file just for the opening and read afterwards.
 */
#include "platform/storage/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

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

// A file that does not exist gives an empty vector, because the stream fails to open and yields no
// characters. The comparison of write-ahead logs further down relies on that.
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
  // The text "12" is not parsed as a number, and the integer 12 is not converted to a float or to
  // text; a kind mismatch counts like a missing key.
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
  // From here the file holds kept=1 and deleted=2 while memory moves on to kept=3 and unsaved=4.
  // Dropping the store without Save must leave the file's values, so the reopened store reads 1
  // and still has the deleted key.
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
    // The cut file must stand alone: a leftover write-ahead log could supply pages the truncation
    // removed. Removing a file that is absent is not an error for this call.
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
    // Guarantees that the half kept below is at least 4096 bytes: a database with a proper start
    // but missing pages, unlike the other two inputs.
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
                           // GoogleTest does not accept spaces in parameter names, so "random
                           // bytes" becomes "randombytes".
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

// Runs SQL on a store file as another program would, outside the store.
void RunSql(const std::filesystem::path& file, const char* sql) {
  // sqlite3_open makes the file when it is missing, which the table of bad files depends on. The
  // message stays null on success, and sqlite3_free accepts null.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// Redirects logging only while run executes and ends it before reading, so the returned text
// covers that call.
std::string LogOf(const std::function<void()>& run, const std::filesystem::path& logFile) {
  Log::SetFile(logFile);
  run();
  Log::SetFile({});
  const auto log = ReadBytes(logFile);
  return {log.begin(), log.end()};
}

// Files a careless user or a broken disk leaves under the store's name. Each ends in a store the game can
// start with and save to, and a log line that says what happened; none blocks or aborts the opening.
TEST_F(SqliteSettingsStoreTest, BadStoreFilesEndInACleanStart) {
  test::TempFolder outside;
  const auto outsideStore = outside.path() / "other.db";
  // Byte 18 of an SQLite file header is the write version. SQLite itself writes 1 or 2 there, so 3
  // has to be patched in from outside.
  const auto withWriteVersion = [](const std::filesystem::path& file, char version) {
    auto bytes = ReadBytes(file);
    bytes[18] = version;
    WriteBytes(file, bytes);
  };
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // True when the file must end up renamed and the store start empty; false when it stays in
    // place and its usable row, kept, is read.
    bool movedAside;
    const char* logged;
  };
  const Case cases[] = {
      {"a row without a key or a value",
       [](const auto& file) {
         // SQLite lets a TEXT PRIMARY KEY be NULL in a table like this one, so the odd row can be
         // inserted. Of the three rows only kept is expected in Keys.
         RunSql(file,
                "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES(NULL, 5), "
                "('kept', 1), ('novalue', NULL)");
       },
       false, "ignoring a row without a key"},
      {"a write version SQLite refuses",
       [&](const auto& file) {
         RunSql(file,
                "PRAGMA journal_mode=DELETE; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value)"
                " WITHOUT ROWID; INSERT INTO settings VALUES('kept', 1)");
         withWriteVersion(file, 3);
       },
       true, "moved aside"},
      {"a table of another shape", [](const auto& file) { RunSql(file, "CREATE TABLE settings(a, b)"); },
       true, "another shape"},
      {"a view under the table's name",
       [](const auto& file) { RunSql(file, "CREATE VIEW settings AS SELECT 1 AS key, 2 AS value"); }, true,
       "moved aside"},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, true,
       "is not a regular file"},
      {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, true,
       "is not a regular file"},
      {"a FIFO as its write-ahead log",
       [](const auto& file) { ASSERT_EQ(::mkfifo((file.string() + "-wal").c_str(), 0600), 0); }, true,
       "settings.db-wal is not a regular file"},
      {"a link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
       true, "is not a regular file"},
      {"a link out of the data folder",
       [&](const auto& file) {
         auto store = SqliteSettingsStore::Open(outsideStore);
         store->SetInt("elsewhere", 1);
         ASSERT_TRUE(store->Save());
         store.reset();
         std::filesystem::create_symlink(outsideStore, file);
       },
       true, "leads outside"},
      {"a link out of the data folder to a file not made yet",
       [&](const auto& file) { std::filesystem::create_symlink(outside.path() / "new.db", file); }, true,
       "leads outside"},
  };
  // A fresh folder per case keeps the count of moved files at 0 or 1 and the log free of earlier
  // cases. The folder outside is shared, so it can be inspected after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const auto file = folder.path() / "settings.db";
    c.make(file);
    std::unique_ptr<SqliteSettingsStore> store;
    const std::string log =
        LogOf([&] { store = SqliteSettingsStore::Open(file); }, folder.path() / "log.txt");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->SaveProblem(), "");
    EXPECT_EQ(MovedAside(folder.path()).size(), c.movedAside ? 1u : 0u);
    EXPECT_EQ(store->Keys(), c.movedAside ? std::vector<std::string>{} : std::vector<std::string>{"kept"});
    store->SetInt("after", 2);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("after", 0), 2);
  }
  // Each case saved a key named after, so finding only elsewhere here shows that the link was
  // moved, not written through. Likewise, the dangling link must not have caused its target to be
  // made.
  EXPECT_EQ(SqliteSettingsStore::Open(outsideStore)->Keys(), std::vector<std::string>{"elsewhere"});
  EXPECT_FALSE(std::filesystem::exists(outside.path() / "new.db"));
}

// A store the player may read but not write (permissions): the progress so far is played with, and the
// store says why it cannot be saved, for the player to be told.
TEST_F(SqliteSettingsStoreTest, AStoreThatMayNotBeWrittenKeepsItsValuesAndSaysWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop writes of the superuser";
  {
    auto store = Open();
    store->SetInt("gold", 500);
    ASSERT_TRUE(store->Save());
  }
  // First pass: the file is read-only in a writable folder. Second pass: the folder is read-only,
  // with the execute bit kept because without it the file inside could not be reached at all.
  for (const auto& mode : {std::filesystem::perms::owner_read,
                           std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec}) {
    const bool folderReadOnly = mode != std::filesystem::perms::owner_read;
    std::filesystem::permissions(folderReadOnly ? folder_.path() : file_, mode);
    auto store = Open();
    // Full rights come back right after opening. Save must still fail below, so the verdict
    // reached at opening stands for this store, while the new store at the end can open normally.
    std::filesystem::permissions(folderReadOnly ? folder_.path() : file_, std::filesystem::perms::owner_all);
    SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
    EXPECT_EQ(store->GetInt("gold", 0), 500);
    EXPECT_NE(store->SaveProblem().find(": Permission denied"), std::string::npos) << store->SaveProblem();
    store->SetInt("gold", 600);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(MovedAside(folder_.path()).empty());
    EXPECT_EQ(Open()->GetInt("gold", 0), 500);
  }
}

TEST_F(SqliteSettingsStoreTest, ReadOnlyAccessNeverChangesTheFiles) {
  // With no file present, read-only access gives an empty store that accepts changes in memory but
  // refuses to save, and it must not create the file.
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
  // Compared as well because a store in write-ahead mode can change on disk without the main file
  // changing. If no such log exists, both reads are empty and equal.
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
  // Read-write access would rename such a file; a reader must leave both name and bytes alone.
  EXPECT_TRUE(MovedAside(folder_.path()).empty());
  EXPECT_EQ(ReadBytes(file_), std::vector<char>(3000, 'x'));
}

TEST_F(SqliteSettingsStoreTest, AFolderThatCannotHoldTheFileKeepsValuesInMemory) {
  WriteBytes(folder_.path() / "not-a-folder", {'x'});
  auto store = SqliteSettingsStore::Open(folder_.path() / "not-a-folder" / "settings.db");
  // Opening still returns a usable object: values can be set and read back, but Save reports
  // failure.
  EXPECT_FALSE(store->persistent());
  store->SetInt("x", 3);
  EXPECT_EQ(store->GetInt("x", 0), 3);
  EXPECT_FALSE(store->Save());
}

}  // namespace
}  // namespace orv
