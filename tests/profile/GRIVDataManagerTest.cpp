/*
 * Checks the profile accessors both through DM and by looking straight into the settings store. A
 * typical test writes through DM, calls Restart() so that whatever was only cached is lost, and
 * then reads again, which tells saved writes from cached ones. The Stored helpers go round DM,
 * because a DM read of an absent key answers a default and would hide that nothing was written.
 * Tables of lambdas cover the many small getters and guards, and the other tests take one rule
 * each: storage format, copies, unreadable text, time stamps and key names.
 */
#include "profile/GRIVDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/IOManager.h"
#include "backend/WebConfig.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

// Gives the tests a view of the raw store under the scrambled key names, beside the view DM
// offers.
class GRIVDataManagerTest : public test::ProfileFixture {
 protected:
  // What the settings store holds under the scrambled form of a profile key name.
  std::string Scrambled(std::string_view name) { return IOManager::Instance().ParseKey(name); }
  bool Stored(std::string_view name) { return store().HasKey(Scrambled(name)); }
  std::string StoredText(std::string_view name) { return store().GetString(Scrambled(name), "<none>"); }
  int StoredInt(std::string_view name) { return store().GetInt(Scrambled(name), -999); }
};

// One row of the defaults table. Results are widened to long long so that ints, bools, 64-bit
// ticks and list sizes fit the same column; a true such as Sound reads as 1.
struct Default {
  const char* what;
  std::function<long long()> read;
  long long expected;
};

TEST_F(GRIVDataManagerTest, AnEmptyStoreReadsTheDefaults) {
  const std::vector<Default> defaults = {
      {"GetGoldPlayer", [] { return DM::GetGoldPlayer(); }, 0},
      {"GetAmountItemShovel", [] { return DM::GetAmountItemShovel(); }, 3},
      {"GetAmountItemShield", [] { return DM::GetAmountItemShield(); }, 3},
      {"GetAmountItemStar", [] { return DM::GetAmountItemStar(); }, 3},
      {"GetAmountItemHelper", [] { return DM::GetAmountItemHelper(); }, 1},
      {"GetMaxLevelStageLeaderBoard", [] { return DM::GetMaxLevelStageLeaderBoard(); }, 1},
      {"IndexStage", [] { return DM::IndexStage(); }, 1},
      {"IndexMap", [] { return DM::IndexMap(); }, 1},
      {"IndexNiceMap", [] { return DM::IndexNiceMap(); }, 1},
      {"NumberSlotSave", [] { return DM::NumberSlotSave(); }, 3},
      {"IdentifierDaily", [] { return DM::IdentifierDaily(); }, -1},
      {"IdentifierFullLife", [] { return DM::IdentifierFullLife(); }, -1},
      {"Sound", [] { return DM::Sound(); }, 1},
      {"Music", [] { return DM::Music(); }, 1},
      {"BestScore", [] { return DM::BestScore(); }, 0},
      {"IsModePlay", [] { return DM::IsModePlay(); }, 0},
      {"Life", [] { return DM::Life(); }, 5},
      {"TimeRecruitTicks", [] { return DM::TimeRecruitTicks(); }, 0},
      {"NotifyAllLife", [] { return DM::NotifyAllLife(); }, 0},
      {"getRemoveAds", [] { return DM::getRemoveAds(); }, 0},
      {"getBestScoreLeaderBoard", [] { return DM::getBestScoreLeaderBoard(); }, 0},
      {"GetLevelFlag", [] { return DM::GetLevelFlag(); }, 0},
      {"GetLevelTankPlayer", [] { return DM::GetLevelTankPlayer(); }, 1},
      {"DataNameConstructions size", [] { return DM::DataNameConstructions().size(); }, 0},
      {"DataStarMapNice size", [] { return DM::DataStarMapNice().size(); }, 0},
      {"GetDataAllMap size", [] { return DM::GetDataAllMap().lsInfoMap.size(); }, 0},
      {"GetDataCheckLevelMap size", [] { return DM::GetDataCheckLevelMap().lsInfoSelectMap.size(); }, 0},
      {"GetDataStageMap size", [] { return DM::GetDataStageMap().size(); }, 0},
      {"GetDataTankMap size", [] { return DM::GetDataTankMap().size(); }, 0},
  };
  // The entry's name goes into the failure message, since all rows share this one line.
  for (const auto& entry : defaults) EXPECT_EQ(entry.read(), entry.expected) << entry.what;
  EXPECT_TRUE(DM::MapNameConstruction().starts_with("Map_"));
  // The generated name is 46 characters in all, 4 of them the "Map_" prefix.
  EXPECT_EQ(DM::MapNameConstruction().size(), 4 + 40 + 2);
  // With nothing stored, this getter answers the fixture's clock as decimal text. The equality
  // holds because that clock stands still between the two calls.
  EXPECT_EQ(DM::GetTimeDoneFullStage(), std::to_string(now()));
}

// Reads that find their key absent either store the default at once (saved) or only cache it, so that it
// reaches the disk with the next save of the local store.
TEST_F(GRIVDataManagerTest, SomeReadsStoreTheirDefaultAtOnceOthersAtTheNextSave) {
  // Gold has to be read before the others: its default only sits in the cache until one of the
  // later reads saves and takes it along.
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
  EXPECT_EQ(DM::GetLevelFlag(), 0);
  EXPECT_EQ(DM::GetLevelTankPlayer(), 1);
  EXPECT_EQ(DM::getReviavalTank(), 0);
  EXPECT_EQ(DM::getWinGame(), 0);
  EXPECT_FALSE(DM::GetSeenVideoGetLife());
  Restart();
  // These four values are kept as text even though they are numbers or flags, so they need
  // StoredText. The reward flag below is a real int, with false as 0.
  EXPECT_EQ(StoredText("KEY_LEVEL_FLAG_GAME"), "0");
  EXPECT_EQ(StoredText("KEY_LEVEL_TANK_PLAYER"), "1");
  EXPECT_EQ(StoredText("KEY_COUNT_REVIVAL_TANK"), "0");
  EXPECT_EQ(StoredText("KEY_CHECK_WIN_OPEN_RATTING"), "0");
  EXPECT_EQ(StoredInt("KEY_GET_REWARD_LIFE"), 0);
  // The gold default was cached by the saved writes above and went to disk with them; loading the profile
  // caches its own defaults the same way.
  EXPECT_EQ(StoredInt("KEY_GOLD_PLAYER"), 0);
  EXPECT_EQ(StoredInt("KEY_SLOT_SAVE"), 3);
}

// Counterpart of the test above: with no saved write following, the cached defaults are lost at
// Restart(). It asks whether the keys exist, because reading the values through DM would give 0
// and 1 either way.
TEST_F(GRIVDataManagerTest, ACachedReadAloneWritesNothing) {
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
  EXPECT_EQ(DM::IndexStage(), 1);
  Restart();
  EXPECT_FALSE(Stored("KEY_GOLD_PLAYER"));
  EXPECT_FALSE(Stored("KEY_SAVE_INDEX_STAGE_GAME_MENU"));
}

// Runs the same cached write twice. Alone, the 7 is lost and the default 1 comes back; followed by
// a saved write, it survives.
TEST_F(GRIVDataManagerTest, CachedWritesReachTheDiskOnlyWithALaterSavedWrite) {
  DM::SetIndexNiceMap(7);
  DM::SetScoreNow(1200);
  Restart();
  EXPECT_EQ(DM::IndexNiceMap(), 1);
  EXPECT_EQ(DM::ScoreNow(), 0);

  DM::SetIndexNiceMap(7);
  // A saved write puts out everything pending in the store, not just its own key, which is why the
  // 7 above goes to disk with the 40.
  DM::SetGoldPlayer(40);  // saved
  Restart();
  EXPECT_EQ(DM::IndexNiceMap(), 7);
  EXPECT_EQ(DM::GetGoldPlayer(), 40);
}

// One guarded setter: act does the writes on a fresh profile, read fetches the outcome.
struct GuardCase {
  const char* what;
  std::function<void()> act;
  std::function<long long()> read;
  long long expected;
};

// Guards act in two ways. Some ignore the bad value and keep the old one: best score stays 500
// after 300, mode stays 2 after -1, slots stay 3 after 2. Others replace the old choice with 0, as
// the skin and theme setters do. Gold has no lower limit, so -20 is kept.
TEST_F(GRIVDataManagerTest, GuardedSettersRejectOrCoerce) {
  const std::vector<GuardCase> cases = {
      {"BestScore 500 then 300",
       [] {
         DM::SetBestScore(500);
         DM::SetBestScore(300);
       },
       [] { return DM::BestScore(); }, 500},
      {"skin 1 not bought", [] { DM::SetIndexSkinTankPlayer(1); }, [] { return DM::IndexSkinTankPlayer(); },
       0},
      {"skin 1 bought",
       [] {
         // The purchase has to come first, since the skin setter checks it at the moment of the
         // write; the row above shows the same write without it ending at 0.
         DM::SetBuyTankLaser(true);
         DM::SetIndexSkinTankPlayer(1);
       },
       [] { return DM::IndexSkinTankPlayer(); }, 1},
      {"skin 2 bought",
       [] {
         DM::SetBuyTankLaser(true);
         // Choosing 1 first makes the outcome telling: the later 2 leaves 0, so the earlier choice
         // was replaced and not kept.
         DM::SetIndexSkinTankPlayer(1);
         DM::SetIndexSkinTankPlayer(2);
       },
       [] { return DM::IndexSkinTankPlayer(); }, 0},
      {"theme 3, grass bought",
       [] {
         // Buying grass opens theme 1, as the next row shows, but not theme 3, which ends at 0.
         DM::SetBuyBGGrass(true);
         DM::SetIndexBG(3);
       },
       [] { return DM::IndexBG(); }, 0},
      {"theme 1, grass bought",
       [] {
         DM::SetBuyBGGrass(true);
         DM::SetIndexBG(1);
       },
       [] { return DM::IndexBG(); }, 1},
      {"theme 7",
       [] {
         DM::SetBuyBGGrass(true);
         // Starting from theme 1 tells a fall back to 0 from an ignored write, which would have
         // left 1.
         DM::SetIndexBG(1);
         DM::SetIndexBG(7);
       },
       [] { return DM::IndexBG(); }, 0},
      {"theme -1", [] { DM::SetIndexBG(-1); }, [] { return DM::IndexBG(); }, 0},
      {"mode -1",
       [] {
         // A 2 is written first because the default mode is 0; without it, an ignored -1 and one
         // turned into 0 would look the same.
         DM::SetIsModePlay(2);
         DM::SetIsModePlay(-1);
       },
       [] { return DM::IsModePlay(); }, 2},
      {"slots 2 when 3", [] { DM::SetNumberSlotSave(2); }, [] { return DM::NumberSlotSave(); }, 3},
      {"slots 4 when 3", [] { DM::SetNumberSlotSave(4); }, [] { return DM::NumberSlotSave(); }, 4},
      {"gold negative", [] { DM::SetGoldPlayer(-20); }, [] { return DM::GetGoldPlayer(); }, -20},
  };
  for (const auto& entry : cases) {
    // Purchases, scores and slots from one row would change the next, for example a bought laser
    // tank would let the "not bought" row pass its guard.
    StartFresh();
    entry.act();
    EXPECT_EQ(entry.read(), entry.expected) << entry.what;
  }
}

// Looks at the store itself, so a rejected value that DM hides but still writes would be caught.
TEST_F(GRIVDataManagerTest, RejectedWritesStoreNothing) {
  DM::SetBestScore(500);
  // Puts the 500 on disk before the writes that must change nothing.
  IOManager::Instance().SaveAll();
  DM::SetBestScore(500);
  DM::SetBestScore(10);
  DM::SetIsModePlay(-3);
  DM::SetNumberSlotSave(1);
  // Writes out whatever the rejected calls may have left in the cache. Without this, Restart()
  // would throw such leftovers away and the test would pass for the wrong reason.
  IOManager::Instance().SaveAll();
  Restart();
  EXPECT_EQ(StoredText("KEY_HIGH_SCORE_PLAYER_HISTORY"), "500");
  // Mode and slots hold their defaults 0 and 3, not the -999 of a missing key, because cached
  // defaults were saved along with the rest.
  EXPECT_EQ(StoredInt("KEY_PLAY_MODE"), 0);
  EXPECT_EQ(StoredInt("KEY_SLOT_SAVE"), 3);
}

// Compares the exact text, so field names, their order and the absence of spaces are all part of
// the format that existing profiles rely on.
TEST_F(GRIVDataManagerTest, RecordsAreStoredAsCompactJson) {
  DM::SaveStageMap({0, 3, 2});
  DM::SaveTankMap({0, 1, 34});
  // The braces nest as record, list and entry: {0, true} is LevelMap 0 with BlockMap true.
  DM::SaveAllMap({{{0, true}, {1, false}}});
  DM::SaveCheckLevelMap({{{1, true}, {2, false}}});
  Restart();
  EXPECT_EQ(StoredText("KEY_STAGE_LEVEL_MAP"), R"({"lsInfoStage":[0,3,2]})");
  EXPECT_EQ(StoredText("KEY_TANK_MAP"), R"({"lsInfoTank":[0,1,34]})");
  EXPECT_EQ(StoredText("KEY_ALL_MAP"),
            R"({"lsInfoMap":[{"LevelMap":0,"BlockMap":true},{"LevelMap":1,"BlockMap":false}]})");
  EXPECT_EQ(
      StoredText("KEY_CHECK_LEVEL"),
      R"({"lsInfoSelectMap":[{"LevelSelectMap":1,"BlockSelectMap":true},{"LevelSelectMap":2,"BlockSelectMap":false}]})");
}

// Callers may change a returned record freely. Only a Save call may alter what the next read
// gives, so both the edited entry and the added one must be gone.
TEST_F(GRIVDataManagerTest, RecordReadsAreFreshCopies) {
  DM::SaveAllMap({{{4, true}}});
  auto maps = DM::GetDataAllMap();
  maps.lsInfoMap[0].BlockMap = false;
  maps.lsInfoMap.push_back({});
  EXPECT_EQ(DM::GetDataAllMap().lsInfoMap, (std::vector<DM::INFO_MAP>{{4, true}}));
  // The same for a record that was never saved: adding to the empty default must not show up in
  // later reads.
  auto stars = DM::GetDataStageMap();
  stars.push_back(3);
  EXPECT_TRUE(DM::GetDataStageMap().empty());
}

TEST_F(GRIVDataManagerTest, RecordTextThatDoesNotParseReadsAsAnEmptyRecord) {
  // A missing field keeps its default; a broken or wrongly typed text gives the empty record.
  IOManager::Instance().Set("KEY_ALL_MAP", R"({"lsInfoMap":[{"BlockMap":true}]})", true);
  // The stored entry has no LevelMap, and its default is 1, hence {1, true}.
  EXPECT_EQ(DM::GetDataAllMap().lsInfoMap, (std::vector<DM::INFO_MAP>{{1, true}}));
  // In turn: text cut off in the middle, an array where an object is expected, a string in place
  // of the list, and bytes that are not valid UTF-8.
  for (const char* text : {"{\"lsInfoStage\":[0,3", "[1,2]", R"({"lsInfoStage":"x"})", "\xff\xfe"}) {
    IOManager::Instance().Set("KEY_STAGE_LEVEL_MAP", text, true);
    EXPECT_TRUE(DM::GetDataStageMap().empty()) << text;
  }
}

// Order and duplicates have to survive, as Map_a_1 appears twice and position links the entries of
// one list to those of another.
TEST_F(GRIVDataManagerTest, ListsRoundTripThroughANewProcess) {
  DM::SetDataStarMapNice({3, 0, 2});
  DM::SetDataNameConstructions({"Map_a_1", "Map_b_2", "Map_a_1"});
  DM::SetDataStarConstructions({1, 2, 3});
  Restart();
  EXPECT_EQ(DM::DataStarMapNice(), (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(DM::DataNameConstructions(), (std::vector<std::string>{"Map_a_1", "Map_b_2", "Map_a_1"}));
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{1, 2, 3}));
}

// The list of names decides the length and the list of stars is fitted to it when read. With two
// names, {1,2,3,0,1} is cut to {1,2} and {3} is filled up with a zero to {3,0}.
TEST_F(GRIVDataManagerTest, EveryOwnMapSlotHasItsStarsAndBothListsAreSavedTogether) {
  // Lists of different lengths, as an interrupted write or a hand-edited profile leaves them.
  for (const auto& [stars, read] : {std::pair{std::vector<int>{1, 2, 3, 0, 1}, std::vector<int>{1, 2}},
                                    std::pair{std::vector<int>{3}, std::vector<int>{3, 0}}}) {
    // The separate setters let the two lists drift apart, which is how the test gets its uneven
    // pairs.
    DM::SetDataNameConstructions({"Map_a_1", "Map_a_2"});
    DM::SetDataStarConstructions(stars);
    Restart();
    EXPECT_EQ(DM::DataStarConstructions(), read);
  }
  // Writes names and stars in one call and fits the stars at once: three names with {2} give
  // {2,0,0}, before the restart as well as after it.
  DM::SetDataConstructions({"Map_a_1", "Map_a_2", "Map_a_3"}, {2});
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{2, 0, 0}));
  Restart();
  EXPECT_EQ(DM::DataNameConstructions().size(), 3u);
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{2, 0, 0}));
}

TEST_F(GRIVDataManagerTest, AListTextThatDoesNotDecodeReadsAsAnEmptyList) {
  const std::string valid = DM::Serialize(std::vector<int>{1, 2});
  // In turn: characters that base64 does not have, valid base64 for three zero bytes that hold no
  // list, and a proper serialized list cut to its first 40 characters.
  for (const std::string& text : {std::string("not base64!"), std::string("AAAA"), valid.substr(0, 40)}) {
    // Written past DM, which would only produce well-formed text. The restart then makes DM load
    // it from the store.
    store().SetString(Scrambled("KEY_SAVE_LIST_STAR_MAP_NICE"), text);
    Restart();
    EXPECT_TRUE(DM::DataStarMapNice().empty()) << text;
  }
}

// The whole text has to be a number: "12x" gives the default 0 and not the 12 at its start.
TEST_F(GRIVDataManagerTest, NumbersKeptAsTextThatDoNotParseReadAsTheDefault) {
  IOManager::Instance().Set("KEY_LEVEL_TANK_PLAYER", "two", true);
  IOManager::Instance().Set("KEY_HIGH_SCORE_PLAYER_HISTORY", "12x", true);
  Restart();
  EXPECT_EQ(DM::GetLevelTankPlayer(), 1);
  EXPECT_EQ(DM::BestScore(), 0);
}

TEST_F(GRIVDataManagerTest, TimeStampsAnswerTheCurrentTimeUntilStored) {
  const std::string first = DM::GetTimeDoneMap();
  EXPECT_EQ(first, std::to_string(now()));
  // Moves the clock so that a stamp kept from the first read differs from a newly made one.
  AdvanceSeconds(60);
  EXPECT_EQ(DM::GetTimeDoneMap(), first);  // the read cached it
  // Deleting also drops the stamp cached by the earlier read, so the next read answers the time as
  // it is now, 60 seconds after the first.
  DM::DeleteTimeDoneMap();
  EXPECT_EQ(DM::GetTimeDoneMap(), std::to_string(now()));

  EXPECT_FALSE(DM::IsTimeDoneStage());
  // Stamps travel as text, so all 18 digits come back exactly. A double could not hold this
  // number, as its steps at this size are 128.
  DM::SetTimeDoneStage("638000000000000123");
  EXPECT_TRUE(DM::IsTimeDoneStage());
  EXPECT_EQ(DM::GetTimeDoneStage(), "638000000000000123");
  DM::DeleteTimeDoneStage();
  EXPECT_FALSE(DM::IsTimeDoneStage());
}

// The two life keys are stored under their own names, unlike the gold key, so anything that reads
// the store directly must treat the two groups differently.
TEST_F(GRIVDataManagerTest, ProfileKeysAreScrambledAndLifeKeysArePlain) {
  DM::SetGoldPlayer(10);
  DM::SetLife(3);
  Restart();
  EXPECT_FALSE(store().HasKey("KEY_GOLD_PLAYER"));
  // Builds the scrambled name by hand and not through ParseKey. The other tests use ParseKey on
  // both sides and would not notice if the names changed and old profiles could no longer be read.
  EXPECT_EQ(
      store().GetInt(IOManager::EncryptKey(WebConfig::Instance().BuildID() + "15", "KEY_GOLD_PLAYER"), 0),
      10);
  EXPECT_EQ(store().GetInt("KEY_LIFE", 0), 3);
  // SetLife(3) on a full profile also started the timer, so its start is the current time, kept as
  // text.
  EXPECT_EQ(store().GetString("KEY_LIFE_RECUIT", ""), std::to_string(now()));
}

}  // namespace
}  // namespace orv
