#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Play mode of the next match.
enum class ModePlay { Classic = 0, MapNice = 1, Construction = 2, ConstructionNotSave = 3 };

// Everything the game remembers about the player, read and written through named operations. Class-level: no
// instance; the first use of any operation loads the cached properties once for the process.
//
// Values live in the local store (IOManager), keys in GRIVProfileKeys. A write is either cached (it reaches
// the disk at the next save of the local store) or saved (the whole local store is saved at once); the keys
// tell which. The lives and their timer bypass the local store and save the settings store on every write.
// Main thread only.
class GRIVDataManager {
 public:
  GRIVDataManager() = delete;

  static constexpr std::int64_t TicksInSecond = 10'000'000;
  static constexpr int kMaxLife = 5;
  static constexpr int kLifeRegenerationSeconds = 900;

  // --- records, stored as compact JSON with fields in this order: the stars per campaign map index as
  // {"lsInfoStage":[0,3,2,...]}, the enemy composition (0..34) per campaign map index as
  // {"lsInfoTank":[...]}, and the two lists below as {"lsInfoMap":[{"LevelMap":0,"BlockMap":true},...]} and
  // {"lsInfoSelectMap":[{"LevelSelectMap":1,"BlockSelectMap":true},...]}.
  struct INFO_MAP {
    int LevelMap = 1;       // classic map record to load, counted from 0
    bool BlockMap = false;  // true: the map is playable
    bool operator==(const INFO_MAP&) const = default;
  };
  struct LIST_INFO_MAP {
    std::vector<INFO_MAP> lsInfoMap;
  };
  struct INFO_SELECT_MAP {
    int LevelSelectMap = 0;       // stage number 1..12
    bool BlockSelectMap = false;  // true: the stage is open
    bool operator==(const INFO_SELECT_MAP&) const = default;
  };
  struct LIST_INFO_SELECT_MAP {
    std::vector<INFO_SELECT_MAP> lsInfoSelectMap;
  };

  // --- cached properties
  static int LifePlayer();
  static void SetLifePlayer(int value);
  static bool Sound();
  static void SetSound(bool value);
  static bool Music();
  static void SetMusic(bool value);
  static int TempIndex();
  static void SetTempIndex(int value);
  static int ScoreNow();
  static void SetScoreNow(int value);
  // Only a greater value is stored.
  static std::int64_t BestScore();
  static void SetBestScore(std::int64_t value);
  static int CountItemStar();
  static void SetCountItemStar(int value);
  static int CountItemShip();
  static void SetCountItemShip(int value);
  static int CountItemShovel();
  static void SetCountItemShovel(int value);
  static int CountItemShield();
  static void SetCountItemShield(int value);
  static int CountItemGun();
  static void SetCountItemGun(int value);
  static int CountItemLife();
  static void SetCountItemLife(int value);
  static int CountItemBomb();
  static void SetCountItemBomb(int value);
  static int CountItemClock();
  static void SetCountItemClock(int value);
  static int CountItemHelper();
  static void SetCountItemHelper(int value);
  static bool BuyTankLaser();
  static void SetBuyTankLaser(bool value);
  // 1 (laser skin) only when 1 is written and the laser skin is bought; any other write gives 0.
  static int IndexSkinTankPlayer();
  static void SetIndexSkinTankPlayer(int value);
  static bool BuyBGGrass();
  static void SetBuyBGGrass(bool value);
  static bool BuyBGBrow();
  static void SetBuyBGBrow(bool value);
  static bool BuyBGPurple();
  static void SetBuyBGPurple(bool value);
  // Theme 0..3; a theme that is not bought, or a value outside 0..3, gives 0.
  static int IndexBG();
  static void SetIndexBG(int value);
  static bool IsLoadBackGame();
  static void SetIsLoadBackGame(bool value);
  static int IndexStage();
  static void SetIndexStage(int value);
  static int IndexMap();
  static void SetIndexMap(int value);
  // A ModePlay value; a negative write is ignored.
  static int IsModePlay();
  static void SetIsModePlay(int value);
  static const std::string& MapNameConstruction();
  static void SetMapNameConstruction(std::string_view value);
  static int IndexNiceMap();
  static void SetIndexNiceMap(int value);
  static const std::vector<int>& DataStarMapNice();
  static void SetDataStarMapNice(std::vector<int> value);
  static const std::vector<int>& DataStarConstructions();
  static void SetDataStarConstructions(std::vector<int> value);
  static const std::vector<std::string>& DataNameConstructions();
  static void SetDataNameConstructions(std::vector<std::string> value);
  // Writes both lists of the own maps in one save; the stars are cut or padded with 0 to the names' length.
  static void SetDataConstructions(std::vector<std::string> names, std::vector<int> stars);
  // A write smaller than the current value is ignored.
  static int NumberSlotSave();
  static void SetNumberSlotSave(int value);
  static int IdentifierDaily();
  static void SetIdentifierDaily(int value);
  static int IdentifierFullLife();
  static void SetIdentifierFullLife(int value);

  // --- lives and their regeneration
  // Lives for starting maps, 0..5. A write is limited to 0..5; below 5 it starts the timer (if stopped) and
  // marks the full-lives notification due, at 5 it stops the timer.
  static int Life();
  static void SetLife(int value);
  // Tick time at which the running regeneration period began; 0: stopped.
  static std::int64_t TimeRecruitTicks();
  static void SetTimeRecruitTicks(std::int64_t value);
  static std::int64_t TimeRecruitDurationInSeconds();
  static std::int64_t TimeRecruitDurationInTicks();
  // Grants one life per whole 900 s elapsed (more than 900 s for the first) and moves the start by as much.
  // With lives below 5, a stopped timer or one that starts in the future starts again now.
  static void UpdateLiveCountRealtime();
  // Ticks left until all lives are back.
  static std::int64_t TimeRecruitAllLifeTickNotify();
  static bool NotifyAllLife();
  static void SetNotifyAllLife(bool value);

  // --- direct operations: each call reads the local store
  static int GetLevelTankPlayer();
  static void SetLevelTankPlayer(int level);
  static int GetLevelFlag();
  static void SetLevelFlag(int index);
  static bool GetItemSwimming();
  static void SetItemSwimming(bool value);
  static std::vector<int> GetDataStageMap();
  static void SaveStageMap(const std::vector<int>& stars);
  static LIST_INFO_MAP GetDataAllMap();
  static void SaveAllMap(const LIST_INFO_MAP& maps);
  static std::vector<int> GetDataTankMap();
  static void SaveTankMap(const std::vector<int>& compositions);
  static LIST_INFO_SELECT_MAP GetDataCheckLevelMap();
  static void SaveCheckLevelMap(const LIST_INFO_SELECT_MAP& stages);
  static int getReviavalTank();
  static void setReviavalTank(int count);
  static int getWinGame();
  static void setWinGame(int wins);
  static bool GetSeenVideoGetLife();
  static void SetSeenVideoGetLife(bool value);
  static bool ControlsHintShown();
  static void SetControlsHintShown(bool value);
  static bool GetMoveMapGame();
  static void SetMoveMapGame(bool value);
  static std::int64_t getBestScoreLeaderBoard();
  static void setBestScoreLeaderBoard(std::int64_t score);
  static int GetMaxLevelStageLeaderBoard();
  static void SetMaxLevelStageLeaderBoard(int level);
  static bool getRemoveAds();
  static void setRemoveAds(bool value);
  static bool GetShowAnimationStage();
  static void SetShowAnimationStage(bool value);
  static int GetLevelStageGame();
  static void SetLevelStageGame(int stage);
  static int GetAmountItemShovel();
  static void SetAmountItemShovel(int amount);
  static int GetAmountItemShield();
  static void SetAmountItemShield(int amount);
  static int GetAmountItemStar();
  static void SetAmountItemStar(int amount);
  static int GetAmountItemHelper();
  static void SetAmountItemHelper(int amount);
  static int GetGoldPlayer();
  static void SetGoldPlayer(int gold);
  static int GetCountTankLevel01();
  static void SetCountTankLevel01(int count);
  static int GetCountTankLevel02();
  static void SetCountTankLevel02(int count);
  static int GetCountTankLevel03();
  static void SetCountTankLevel03(int count);
  static int GetCountTankLevel04();
  static void SetCountTankLevel04(int count);
  static int GetCountFireBullet();
  static void SetCountFireBullet(int count);
  static int GetCountTankLevelUp();
  static void SetCountTankLevelUp(int count);
  static int GetCountTankLevelDown();
  static void SetCountTankLevelDown(int count);
  static int GetCountStopGame();
  static void SetCountStopGame(int count);
  static int GetCountContinueGame();
  static void SetCountContinueGame(int count);
  // Time stamps as decimal tick texts; a read of an absent stamp answers (and caches) the current time.
  static std::string GetTimeDoneMap();
  static void SetTimeDoneMap(std::string_view ticks);
  static void DeleteTimeDoneMap();
  static std::string GetTimeDoneStage();
  static void SetTimeDoneStage(std::string_view ticks);
  static bool IsTimeDoneStage();
  static void DeleteTimeDoneStage();
  static std::string GetTimeDoneFullStage();
  static void DeleteTimeDoneFullStage();
  static std::string GetTimeOpenApplication();
  static void SetTimeOpenApplication(std::string_view ticks);
  static bool GetIsTankHelper();
  static void SetIsTankHelper(bool value);
  static bool GetIsPlayGameShowRating();
  static void SetIsPlayGameShowRating(bool value);

  // --- purchases with gold
  // Takes `price` gold and runs `grant`, whose profile writes (items, lives, skins, themes, slots) reach the
  // disk together with the deduction in one save of the store: a crash never leaves the gold taken without
  // the item. False, with nothing changed, when the player has less gold than the price.
  static bool BuyWithGold(int price, const std::function<void()>& grant);

  // --- the reminders switch (local notifications), saved. A profile that never set it answers the run's
  // default without storing it, so that a headless run does not switch a player's reminders off.
  static bool GetReminders();
  static void SetReminders(bool value);
  // On unless set otherwise for this process (headless and autoplay runs have no player to remind).
  static void SetRemindersDefault(bool on) { remindersDefault_ = on; }

  // --- lists as Base64 of their binary serialization
  static void SaveList(std::string_view key, const std::vector<int>& list);
  static void SaveList(std::string_view key, const std::vector<std::string>& list);
  // The list under the key; empty when the key is absent or its text does not decode.
  template <class List>
  static List LoadList(std::string_view key);
  static std::string Serialize(const std::vector<int>& list);
  static std::string Serialize(const std::vector<std::string>& list);
  // Nothing when the text is not Base64 of such a list.
  template <class List>
  static std::optional<List> Deserialize(std::string_view text);

  // Forgets the class-level state; the next use loads it again, as a new process would (tests, tools).
  static void Unload();

 private:
  static inline bool remindersDefault_ = true;
};

template <>
std::optional<std::vector<int>> GRIVDataManager::Deserialize<std::vector<int>>(std::string_view text);
template <>
std::optional<std::vector<std::string>> GRIVDataManager::Deserialize<std::vector<std::string>>(
    std::string_view text);
extern template std::vector<int> GRIVDataManager::LoadList<std::vector<int>>(std::string_view);
extern template std::vector<std::string> GRIVDataManager::LoadList<std::vector<std::string>>(
    std::string_view);

}  // namespace orv
