#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "backend/IOManager.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Nrbf.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Stored files and values that a damaged disk, a careless user or another program leave in the data folder.
// Each used to abort, hang or exhaust the game at start; each now ends in a start of the menu that runs its
// frames and exits 0, and a line in the log that says what was wrong.
class BadStoredDataTest : public test::ProfileFixture {
 protected:
  // The game in a process of its own on the fixture's folder: the menu for 30 frames. Returns its status.
  int StartTheGame() {
    Settings::Close();
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    const std::string command = "timeout 60 '" + std::string(build ? build : ".") + "/orvello' --data-dir '" +
                                folder().string() +
                                "' --headless --scene SceneMenu --frames 30 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A profile value as the game writes it (scrambled key, encrypted text), saved.
  void StoreValue(std::string_view key, std::string_view text) {
    IOManager::Instance().Set(key, text, true);
    Restart();
  }
};

TEST_F(BadStoredDataTest, EachEndsInACleanStartWithAMessage) {
  const auto file = storeFile();
  // One text of 1 MiB and 19 references to it: a 2 MiB value that reads as 20 MiB of texts, past the reader's
  // bound. (With 200 000 references, 2 MiB asked for 200 GiB.)
  const std::string bigList =
      Base64::Encode(Nrbf::WriteStringList(std::vector<std::string>(20, std::string(1 << 20, 'm'))));
  std::string starsWithStrayBits = Base64::Encode(Nrbf::WriteIntList(std::vector<int>{3, 2, 1}));
  ASSERT_TRUE(starsWithStrayBits.ends_with("=="));
  starsWithStrayBits[starsWithStrayBits.size() - 3] = 'B';  // 'A' with a bit set past the data
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* logged;
  };
  const Case cases[] = {
      {"a FIFO as the store", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
      {"a FIFO as the store's log", [&] { ASSERT_EQ(::mkfifo((file.string() + "-wal").c_str(), 0600), 0); },
       "-wal is not a regular file"},
      {"a folder as the store", [&] { std::filesystem::create_directory(file); }, "is not a regular file"},
      {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); },
       "is not a regular file"},
      {"a row without a key",
       [&] {
         RunSql(file,
                "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES(NULL, 1)");
       },
       "ignoring a row without a key"},
      {"a write version SQLite refuses",
       [&] {
         RunSql(file, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
         auto bytes = ReadFile(file);
         bytes[18] = 3;
         std::ofstream(file, std::ios::binary) << bytes;
       },
       "moved aside"},
      {"a table of another shape", [&] { RunSql(file, "CREATE TABLE settings(name, number)"); },
       "another shape"},
      {"a list value of 2 MiB that refers to one text again and again",
       [&] { StoreValue("KEY_SAVE_LIST_NAME_CONTRUCTION", bigList); },
       "KEY_SAVE_LIST_NAME_CONTRUCTION does not hold a readable list"},
      {"a list value whose Base64 carries stray bits",
       [&] { StoreValue("KEY_SAVE_LIST_STAR_MAP_NICE", starsWithStrayBits); },
       "KEY_SAVE_LIST_STAR_MAP_NICE does not hold a readable list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh();
    std::error_code ignored;
    std::filesystem::remove(folder() / "orvello.log", ignored);
    if (!std::string_view(c.name).starts_with("a list value")) {
      Settings::Close();
      for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix, ignored);
    }
    c.make();
    EXPECT_EQ(StartTheGame(), 0);
    const std::string log = ReadFile(folder() / "orvello.log");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // The next start is clean too: nothing is left that fails it again.
    EXPECT_EQ(StartTheGame(), 0);
  }
}

}  // namespace
}  // namespace orv
