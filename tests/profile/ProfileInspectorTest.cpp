/*
 * Checks the read-only view of a profile that turns stored values into readable text. Values are
 * written through DM or IOManager, then Read() restarts and asks a new ProfileInspector, so only
 * what reached the disk is seen. The tests cover the decoding of each kind of value, notes on
 * lives and unreadable values, and that looking leaves the store as it was.
 */
#include "profile/ProfileInspector.h"

#include <gtest/gtest.h>

#include "backend/IOManager.h"
#include "backend/WebConfig.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "profile/GRIVDataManager.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class ProfileInspectorTest : public test::ProfileFixture {
 protected:
  // What the profile tool would print in a new process.
  ProfileEntry Read(std::string_view key) {
    Restart();
    // An unknown key gives an empty result, and value() then throws and fails the test.
    return ProfileInspector("com.kestrin.orvello").Entry(key).value();
  }
};

TEST_F(ProfileInspectorTest, DecodesEachKindOfValue) {
  DM::SetGoldPlayer(500);
  DM::SetSound(false);
  DM::SetBestScore(123456789012);
  DM::SetMapNameConstruction("Map_x_2");
  DM::SetLevelFlag(41);
  DM::SetTimeDoneMap(std::to_string(kStartTicks));
  DM::SaveAllMap({{{0, true}}});
  DM::SetDataStarMapNice({3, 0, 2});
  // The quotes inside the second name check that the printed list escapes them.
  DM::SetDataNameConstructions({"Map_a_1", "Map_\"b\"_2"});
  // Some of the setters above only cache, and the restart in Read() would lose their values.
  IOManager::Instance().SaveAll();
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"KEY_GOLD_PLAYER", "500"},
      {"KEY_SOUND_GAME", "false"},
      {"KEY_HIGH_SCORE_PLAYER_HISTORY", "123456789012"},
      {"KEY_NAME_MAP_CONSTRUCTION", "\"Map_x_2\""},
      {"KEY_LEVEL_FLAG_GAME", "41"},
      {"KEY_DEBUG_TIME_DONE_A_MAP", "638000000000000000 (2022-09-28 22:13:20)"},
      {"KEY_ALL_MAP", R"({"lsInfoMap":[{"LevelMap":0,"BlockMap":true}]})"},
      {"KEY_SAVE_LIST_STAR_MAP_NICE", "[3,0,2]"},
      {"KEY_SAVE_LIST_NAME_CONTRUCTION", R"(["Map_a_1","Map_\"b\"_2"])"},
      {"KEY_ITEM_SHOVEL", "3"},
  };
  for (const auto& [key, value] : expected) {
    const ProfileEntry entry = Read(key);
    EXPECT_EQ(entry.value, value) << key;
  }
  EXPECT_TRUE(Read("KEY_GOLD_PLAYER").stored);
  // The shovel count was never written: the inspector shows the default 3 and marks it as not
  // stored.
  EXPECT_FALSE(Read("KEY_ITEM_SHOVEL").stored);
  // An absent stamp reads as the time of asking, so it is described in words and not shown as a
  // fixed time.
  EXPECT_EQ(Read("KEY_DEBUG_TIME_DONE_FULL_STAGE").value, "the current time");
}

TEST_F(ProfileInspectorTest, ShowsTheLivesWithTheirCountdown) {
  DM::SetLife(2);
  AdvanceSeconds(200);
  EXPECT_EQ(Read("KEY_LIFE").value, "2");
  // 900 - 200 = 700 seconds is 11:40. Three missing lives take 2700 seconds, less 200 is 2500, or
  // 41:40.
  EXPECT_EQ(Read("KEY_LIFE").note, "next life in 11:40, all lives in 41:40");
  AdvanceSeconds(2000);
  // After 2200 seconds two whole periods have passed, and 2700 - 2200 = 500 seconds is 08:20. The
  // lives are only announced: the timer start below is still the original one.
  EXPECT_EQ(Read("KEY_LIFE").note, "2 lives come back at the next start; all lives in 08:20");
  EXPECT_EQ(Read("KEY_LIFE_RECUIT").value, std::to_string(kStartTicks));
}

TEST_F(ProfileInspectorTest, FindsKeysFirstUsedAfterTheBackendClientStarted) {
  // Has to run before gold is first used, because it changes how a name new to the process is
  // scrambled. The inspector must find the key under that form too.
  WebConfig::Instance().InitPhoneInfos();
  DM::SetGoldPlayer(77);  // first used now: scrambled with the store identifier
  EXPECT_EQ(Read("KEY_GOLD_PLAYER").value, "77");
}

TEST_F(ProfileInspectorTest, ValuesThatDoNotReadSayWhatTheGameReadsInstead) {
  IOManager& io = IOManager::Instance();
  io.Set("KEY_SAVE_LIST_STAR_MAP_NICE", "garbage", false);
  io.Set("KEY_GOLD_PLAYER", "lots", false);
  // This saved write comes last on purpose: it also puts the two cached values above on disk,
  // which Read() would otherwise lose.
  io.Set("KEY_LEVEL_TANK_PLAYER", "two", true);
  const ProfileEntry list = Read("KEY_SAVE_LIST_STAR_MAP_NICE");
  EXPECT_EQ(list.value, "[]");
  EXPECT_NE(list.note.find("does not read"), std::string::npos);
  EXPECT_EQ(Read("KEY_GOLD_PLAYER").value, "0");
  // Gold is stored as an int, so text under its key is reported as another kind of value. The tank
  // level is text by design and merely fails to parse, giving its default 1.
  EXPECT_NE(Read("KEY_GOLD_PLAYER").note.find("another kind"), std::string::npos);
  EXPECT_EQ(Read("KEY_LEVEL_TANK_PLAYER").value, "1");
}

TEST_F(ProfileInspectorTest, ReadingChangesNothingAndOtherSettingsAreCounted) {
  DM::SetLife(5);
  DM::SetGoldPlayer(5);
  store().SetInt("SOME_OTHER_SETTING", 1);
  store().SetString("KEY_LIFE_RECUIT", "12345");  // a stale timer the game would clear
  store().Save();
  ForgetClassState();
  // Opened read-only and with the class state forgotten, so neither the inspector nor a loading
  // profile can change the file.
  Settings::Use(SqliteSettingsStore::Open(storeFile(), SqliteSettingsStore::Access::ReadOnly));
  // Taken before the inspector runs and compared at the end, to show that no key was added or
  // removed.
  const auto keys = store().Keys();
  ProfileInspector inspector("com.kestrin.orvello");
  const auto entries = inspector.Entries();
  EXPECT_EQ(inspector.OtherKeys(), std::vector<std::string>{"SOME_OTHER_SETTING"});
  EXPECT_FALSE(std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.key.empty(); }));
  // With five lives DM would set this timer to 0 on loading, so the untouched 12345 shows that the
  // inspector reads the store without that correction.
  EXPECT_EQ(inspector.Entry("KEY_LIFE_RECUIT")->value, "12345");
  EXPECT_EQ(store().Keys(), keys);
}

}  // namespace
}  // namespace orv
