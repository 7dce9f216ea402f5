#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>

#include "backend/IOManager.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "support/KillAtRandom.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

std::string Saved(int i) {
  return "KEY_SAVED_" + std::to_string(i);
}
std::string Cached(int i) {
  return "KEY_CACHED_" + std::to_string(i);
}

// The writing child: value i is saved, its number is reported once the saving write has returned, then a
// cached value i follows, which only the next saving write takes to disk. It runs until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int report) {
  alarm(30);  // never outlive a broken test
  Settings::Use(SqliteSettingsStore::Open(file));
  IOManager& io = IOManager::Instance();
  for (int i = 0;; ++i) {
    io.Set(Saved(i), i, true);
    if (write(report, &i, sizeof i) != sizeof i) _exit(1);
    io.Set(Cached(i), i, false);
  }
}

class IOManagerDurabilityTest : public test::ProfileFixture {};

TEST_F(IOManagerDurabilityTest, SavedWritesSurviveAKillAtAnyMomentAndCachedOnesOnlyWithTheNextSave) {
  std::mt19937 random(2024);
  int kills = 0;  // rounds in which the kill came before the commit of a started save
  for (int round = 0; round < 50; ++round) {
    StartFresh();
    ForgetClassState();
    Settings::Close();  // the child opens its own connection
    // Let a random number of saves return, then kill at a random moment.
    const auto child = test::KillAfterReports([this](int report) { WriteUntilKilled(storeFile(), report); },
                                              static_cast<int>(random() % 30), random);
    ASSERT_TRUE(child.killed) << "round " << round;
    const int lastReported = child.lastReported;

    Restart();
    auto& opened = dynamic_cast<SqliteSettingsStore&>(store());
    ASSERT_TRUE(opened.persistent()) << "round " << round;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
      ASSERT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << "round " << round;
    IOManager& io = IOManager::Instance();
    const auto onDisk = [&](const std::string& name) { return store().HasKey(io.ParseKey(name)); };
    for (int i = 0; i <= lastReported; ++i) {
      ASSERT_EQ(io.GetInt(Saved(i), -1), i) << "round " << round << ", saved value " << i;
      if (i < lastReported) {
        ASSERT_EQ(io.GetInt(Cached(i), -1), i) << "round " << round << ", cached value " << i;
      }
    }
    // The saving write after the last report may or may not have reached the disk, but all of it or nothing:
    // the last cached value travels in the same transaction. Nothing later was ever saved.
    const int next = lastReported + 1;
    if (lastReported >= 0) {
      EXPECT_EQ(onDisk(Saved(next)), onDisk(Cached(lastReported))) << "round " << round;
    }
    EXPECT_FALSE(onDisk(Cached(next))) << "round " << round;
    EXPECT_FALSE(onDisk(Saved(next + 1))) << "round " << round;
    kills += onDisk(Saved(next)) ? 0 : 1;
  }
  RecordProperty("KillsBeforeCommit", kills);
}

}  // namespace
}  // namespace orv
