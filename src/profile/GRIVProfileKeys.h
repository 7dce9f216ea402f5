#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orv {

// How a profile value is kept in the store.
enum class ProfileValue {
  Int,             // an integer
  Bool,            // the integer 1 or 0
  Text,            // a text
  IntText,         // a 32-bit integer as decimal text
  Int64Text,       // a 64-bit integer as decimal text
  Ticks,           // a tick time stamp as decimal text; absent means "now"
  StageRecord,     // JSON {"lsInfoStage":[...]}
  MapRecord,       // JSON {"lsInfoMap":[{"LevelMap":..,"BlockMap":..},...]}
  TankRecord,      // JSON {"lsInfoTank":[...]}
  SelectRecord,    // JSON {"lsInfoSelectMap":[{"LevelSelectMap":..,"BlockSelectMap":..},...]}
  IntList,         // Base64 of a binary-serialized list of integers
  TextList,        // Base64 of a binary-serialized list of texts
  PlainInt,        // an integer under the plain key name, straight in the settings store
  PlainInt64Text,  // a 64-bit decimal text under the plain key name, straight in the settings store
};

// Whether a write stays in the local store's cache until the next save, or saves the whole store at once.
enum class ProfileWrite { Cached, Saved };

// One value of the profile: its key name, how it is kept, how it is written, and its default.
struct ProfileKey {
  constexpr ProfileKey(std::string_view name_, ProfileValue value_, ProfileWrite write_,
                       std::int64_t defaultNumber_ = 0, std::string_view defaultText_ = {})
      : name(name_), value(value_), write(write_), defaultNumber(defaultNumber_), defaultText(defaultText_) {}

  std::string_view name;
  ProfileValue value;
  ProfileWrite write;
  std::int64_t defaultNumber;    // Int, Bool (1 or 0), IntText, Int64Text, PlainInt, PlainInt64Text
  std::string_view defaultText;  // Text
};

// Every key of the profile, named after the operation or property that reads it.
struct GRIVProfileKeys {
  using K = ProfileKey;
  using V = ProfileValue;
  static constexpr ProfileWrite kCached = ProfileWrite::Cached;
  static constexpr ProfileWrite kSaved = ProfileWrite::Saved;

  // Cached properties.
  static constexpr K LifePlayer{"KEY_LIFE_TANK", V::Int, kCached, 0};
  static constexpr K Sound{"KEY_SOUND_GAME", V::Bool, kSaved, 1};
  static constexpr K Music{"KEY_MUSIC_GAME", V::Bool, kSaved, 1};
  static constexpr K TempIndex{"KEY_SCORE_PLAYER_TEMP", V::Int, kCached, 0};
  static constexpr K ScoreNow{"KEY_SCORE_PLAYER_NOW", V::Int, kCached, 0};
  static constexpr K BestScore{"KEY_HIGH_SCORE_PLAYER_HISTORY", V::Int64Text, kCached, 0};
  static constexpr K CountItemStar{"KEY_DEBUG_COUNT_ITEM_STAR", V::Int, kCached, 0};
  static constexpr K CountItemShip{"KEY_DEBUG_COUNT_ITEM_SHIP", V::Int, kCached, 0};
  static constexpr K CountItemShovel{"KEY_DEBUG_COUNT_ITEM_SHOVEL", V::Int, kCached, 0};
  static constexpr K CountItemShield{"KEY_DEBUG_COUNT_ITEM_SHIELD", V::Int, kCached, 0};
  static constexpr K CountItemGun{"KEY_DEBUG_COUNT_ITEM_GUN", V::Int, kCached, 0};
  static constexpr K CountItemLife{"KEY_DEBUG_COUNT_ITEM_LIFE", V::Int, kCached, 0};
  static constexpr K CountItemBomb{"KEY_DEBUG_COUNT_ITEM_BOMB", V::Int, kCached, 0};
  static constexpr K CountItemClock{"KEY_DEBUG_COUNT_ITEM_CLOCK", V::Int, kCached, 0};
  static constexpr K CountItemHelper{"KEY_DEBUG_COUNT_ITEM_HELPER", V::Int, kCached, 0};
  static constexpr K BuyTankLaser{"TANK_LASER", V::Bool, kCached, 0};
  static constexpr K IndexSkinTankPlayer{"TANK_SKIN_INDEX", V::Int, kCached, 0};
  static constexpr K BuyBGGrass{"BG_GRASS", V::Bool, kCached, 0};
  static constexpr K BuyBGBrow{"BG_BROW", V::Bool, kCached, 0};
  static constexpr K BuyBGPurple{"BG_PURPLE", V::Bool, kCached, 0};
  static constexpr K IndexBG{"BG_TANK", V::Int, kCached, 0};
  static constexpr K IsLoadBackGame{"KEY_SAVE_BACK_GAME_MENU", V::Bool, kCached, 0};
  static constexpr K IndexStage{"KEY_SAVE_INDEX_STAGE_GAME_MENU", V::Int, kCached, 1};
  static constexpr K IndexMap{"KEY_SAVE_INDEX_MAP_CONTRUCTION", V::Int, kSaved, 1};
  static constexpr K IsModePlay{"KEY_PLAY_MODE", V::Int, kCached, 0};
  // The default names an own-map file of the form the editor makes ("Map_", a device identifier, "_1").
  static constexpr K MapNameConstruction{"KEY_NAME_MAP_CONSTRUCTION", V::Text, kSaved, 0,
                                         "Map_5d0e4c1a9b7f36e2a8c4d1f0b3e6a9c7d2f5e8b1_1"};
  static constexpr K IndexNiceMap{"KEY_INDEX_NICE_MAP", V::Int, kCached, 1};
  static constexpr K NotifyAllLife{"NOTIFY_ALL_LIFE", V::Bool, kCached, 0};
  static constexpr K DataStarMapNice{"KEY_SAVE_LIST_STAR_MAP_NICE", V::IntList, kSaved};
  static constexpr K DataStarConstructions{"KEY_SAVE_LIST_STAR_CONTRUCTION", V::IntList, kSaved};
  static constexpr K DataNameConstructions{"KEY_SAVE_LIST_NAME_CONTRUCTION", V::TextList, kSaved};
  static constexpr K NumberSlotSave{"KEY_SLOT_SAVE", V::Int, kCached, 3};
  static constexpr K IdentifierDaily{"KEY_IDENTIFIER_DAILY", V::Int, kSaved, -1};
  static constexpr K IdentifierFullLife{"KEY_IDENTIFIER_FULL_LIFE", V::Int, kSaved, -1};

  // The lives and their timer, under plain names in the settings store; every write saves it.
  static constexpr K Life{"KEY_LIFE", V::PlainInt, kSaved, 5};
  static constexpr K TimeRecruitTicks{"KEY_LIFE_RECUIT", V::PlainInt64Text, kSaved, 0};

  // Direct operations.
  static constexpr K LevelTankPlayer{"KEY_LEVEL_TANK_PLAYER", V::IntText, kSaved, 1};
  static constexpr K LevelFlag{"KEY_LEVEL_FLAG_GAME", V::IntText, kSaved, 0};
  static constexpr K ItemSwimming{"KEY_ITEM_TANK_SWIMING", V::Bool, kCached, 0};
  static constexpr K StageMap{"KEY_STAGE_LEVEL_MAP", V::StageRecord, kSaved};
  static constexpr K AllMap{"KEY_ALL_MAP", V::MapRecord, kSaved};
  static constexpr K TankMap{"KEY_TANK_MAP", V::TankRecord, kSaved};
  static constexpr K CheckLevelMap{"KEY_CHECK_LEVEL", V::SelectRecord, kSaved};
  static constexpr K ReviavalTank{"KEY_COUNT_REVIVAL_TANK", V::IntText, kSaved, 0};
  static constexpr K WinGame{"KEY_CHECK_WIN_OPEN_RATTING", V::IntText, kSaved, 0};
  static constexpr K SeenVideoGetLife{"KEY_GET_REWARD_LIFE", V::Bool, kSaved, 0};
  static constexpr K MoveMapGame{"KEY_OPEN_MAP_GAME", V::Bool, kSaved, 0};
  static constexpr K BestScoreLeaderBoard{"KEY_BEST_SCORE_DAY", V::Int64Text, kSaved, 0};
  static constexpr K MaxLevelStageLeaderBoard{"KEY_BEST_LEVEL_STAGE", V::Int, kSaved, 1};
  static constexpr K RemoveAds{"KEY_REMOVE_ADS", V::Bool, kSaved, 0};
  static constexpr K ShowAnimationStage{"KEY_ANIMATION_CHECK_STAGE", V::Bool, kCached, 0};
  static constexpr K LevelStageGame{"KEY_LEVEL_MAP_CHECK_STAGE", V::Int, kCached, 0};
  static constexpr K AmountItemShovel{"KEY_ITEM_SHOVEL", V::Int, kSaved, 3};
  static constexpr K AmountItemShield{"KEY_ITEM_SHIELD", V::Int, kSaved, 3};
  static constexpr K AmountItemStar{"KEY_ITEM_STAR", V::Int, kSaved, 3};
  static constexpr K AmountItemHelper{"KEY_ITEM_HELPER", V::Int, kSaved, 1};
  static constexpr K GoldPlayer{"KEY_GOLD_PLAYER", V::Int, kSaved, 0};
  static constexpr K CountTankLevel01{"KEY_DEBUG_COUNT_TANK_LEVEL_01", V::Int, kCached, 0};
  static constexpr K CountTankLevel02{"KEY_DEBUG_COUNT_TANK_LEVEL_02", V::Int, kCached, 0};
  static constexpr K CountTankLevel03{"KEY_DEBUG_COUNT_TANK_LEVEL_03", V::Int, kCached, 0};
  static constexpr K CountTankLevel04{"KEY_DEBUG_COUNT_TANK_LEVEL_04", V::Int, kCached, 0};
  static constexpr K CountFireBullet{"KEY_DEBUG_COUNT_FIRE_BULLET", V::Int, kCached, 0};
  static constexpr K CountTankLevelUp{"KEY_DEBUG_COUNT_LEVEL_UP", V::Int, kCached, 0};
  static constexpr K CountTankLevelDown{"KEY_DEBUG_COUNT_LEVEL_DOWN", V::Int, kCached, 0};
  static constexpr K CountStopGame{"KEY_DEBUG_COUNT_STOP_GAME", V::Int, kCached, 0};
  static constexpr K CountContinueGame{"KEY_DEBUG_COUNT_CONTINUE_GAME", V::Int, kCached, 0};
  static constexpr K TimeDoneMap{"KEY_DEBUG_TIME_DONE_A_MAP", V::Ticks, kCached};
  static constexpr K TimeDoneStage{"KEY_DEBUG_TIME_DONE_A_STAGE", V::Ticks, kCached};
  static constexpr K TimeDoneFullStage{"KEY_DEBUG_TIME_DONE_FULL_STAGE", V::Ticks, kCached};
  static constexpr K TimeOpenApplication{"KEY_DEBUG_TIME_START_APPLICATION", V::Ticks, kCached};
  static constexpr K IsTankHelper{"KEY_SHOW_TANK_HELPER", V::Bool, kCached, 0};
  static constexpr K IsPlayGameShowRating{"KEY_SHOW_RATING_PLAY_GAME", V::Bool, kCached, 0};

  // The controls hint over the first battle was dismissed.
  static constexpr K ControlsHintShown{"KEY_CONTROLS_HINT_SHOWN", V::Bool, kSaved, 0};
  // The reminders switch of the settings popup; absent: the run's default (on, off in headless runs).
  static constexpr K Reminders{"KEY_REMINDERS", V::Bool, kSaved, 1};

  // Written by the main menu on the first launch; its absence marks a first launch.
  static constexpr K FirstPlayGame{"KEY_FIRST_PLAY_GAME", V::Bool, kSaved, 0};

  // All of the above, in this order.
  static std::span<const ProfileKey> All();
  // The key of this name, or nullptr.
  static const ProfileKey* Find(std::string_view name);
};

}  // namespace orv
