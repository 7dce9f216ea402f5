/*
 * Keeps the player's profile: settings, scores, items, lives, gold, statistics and saved lists.
 * The first use loads the cached properties into one State object; their getters then answer from
 * memory, and their setters change memory and the store together. The direct operations skip that
 * cache and go to the store on each call. Lives and their timer are loaded separately, when first
 * asked for, and are stored as a pair. Writes normally save according to their key, but inside a
 * OneSave scope they wait for one save at its end.
 */
#include "profile/GRIVDataManager.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "backend/IOManager.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Decimal.h"
#include "platform/codec/Nrbf.h"
#include "platform/codec/RecordJson.h"
#include "platform/core/Log.h"
#include "platform/device/WallClock.h"
#include "platform/storage/Settings.h"
#include "profile/GRIVProfileKeys.h"

namespace orv {

namespace {

using K = GRIVProfileKeys;

// The class-level state: the cached properties and the life counter and timer (-1: not loaded yet).
struct State {
  // Fields without an initialiser are zero until Load fills them, because make_unique
  // value-initialises the object.
  int LifePlayer;
  bool Sound;
  bool Music;
  int TempIndex;
  int ScoreNow;
  std::int64_t BestScore;
  int CountItemStar, CountItemShip, CountItemShovel, CountItemShield, CountItemGun, CountItemLife,
      CountItemBomb, CountItemClock, CountItemHelper;
  bool BuyTankLaser;
  int IndexSkinTankPlayer;
  bool BuyBGGrass, BuyBGBrow, BuyBGPurple;
  int IndexBG;
  bool IsLoadBackGame;
  int IndexStage;
  int IndexMap;
  int IsModePlay;
  std::string MapNameConstruction;
  int IndexNiceMap;
  // Load leaves this and the timer at -1; Life() and TimeRecruitTicks() fetch them when first
  // called.
  int Life = -1;
  std::int64_t TimeRecruitTicks = -1;
  bool NotifyAllLife;
  std::vector<int> DataStarMapNice;
  std::vector<int> DataStarConstructions;
  std::vector<std::string> DataNameConstructions;
  int NumberSlotSave;
  int IdentifierDaily;
  int IdentifierFullLife;
};

// The pointer is empty before the first load and again after Unload, and that emptiness is what
// makes EnsureLoaded load.
std::unique_ptr<State>& StatePointer() {
  static std::unique_ptr<State> state;
  return state;
}

std::unique_ptr<State> Load();

// The first use of any operation loads the cached properties; the loading's own reads must not start it
// again.
void EnsureLoaded() {
  // Stays true while Load runs. Load reads through IO(), which comes back here and must return at
  // once, or the loading would recurse without end.
  static bool loading = false;
  auto& state = StatePointer();
  if (state || loading) return;
  loading = true;
  state = Load();
  loading = false;
}

// Not for use inside Load: the pointer is still null then, and EnsureLoaded returns without
// filling it. The reference is good until Unload.
State& S() {
  EnsureLoaded();
  return *StatePointer();
}

// Direct operations come through here too, so even reading the gold loads the cached properties
// first. During Load it simply gives the manager.
IOManager& IO() {
  EnsureLoaded();
  return IOManager::Instance();
}

// Open one-save scopes (BuyWithGold): their writes wait for the single save at the end of the outermost.
int& OneSaveDepth() {
  // A count and not a flag, so that a scope opened inside another does not end the waiting too
  // early.
  static int depth = 0;
  return depth;
}

// Tells whether a write should save at once. A key whose write mode is not Saved gives false at
// any depth; its value is set without asking for a save.
bool Saves(const ProfileKey& key) {
  return key.write == ProfileWrite::Saved && OneSaveDepth() == 0;
}

// While it lives, saved writes wait; the outermost saves the whole store once when it goes.
struct OneSave {
  OneSave() { ++OneSaveDepth(); }
  ~OneSave() {
    // Counts down before testing: leaving an inner scope goes from 2 to 1 and saves nothing,
    // leaving the outermost goes from 1 to 0 and saves. Being a destructor, it also runs when an
    // exception leaves the scope.
    if (--OneSaveDepth() == 0) IOManager::Instance().SaveAll();
  }
  // A copy would count down a second time for a single count up.
  OneSave(const OneSave&) = delete;
  OneSave& operator=(const OneSave&) = delete;
};

// Saves the settings store, unless a one-save scope will.
void SaveStore(SettingsStore& store) {
  if (OneSaveDepth() == 0) store.Save();
}

int ReadInt(const ProfileKey& key) {
  // The key table keeps its numeric defaults in one field, so the default is narrowed to int here,
  // and ReadBool takes any non-zero one as true.
  return IO().GetInt(key.name, static_cast<int>(key.defaultNumber));
}
bool ReadBool(const ProfileKey& key) {
  return IO().GetBool(key.name, key.defaultNumber != 0);
}
std::string ReadText(const ProfileKey& key) {
  return IO().GetString(key.name, key.defaultText);
}

// A number kept as decimal text; text that does not parse reads as the key's default.
template <class T>
T ReadNumberText(const ProfileKey& key) {
  // An absent key takes the same path as a present one: the default is turned into text and parsed
  // back.
  const std::string text = IO().GetString(key.name, std::to_string(key.defaultNumber));
  if (const auto value = ParseDecimal<T>(text)) return *value;
  // The unreadable text is left in the store, so later reads log again until something writes the
  // key.
  Log::Warn() << "profile: " << key.name << " holds \"" << text << "\", not a number; using "
              << key.defaultNumber;
  return static_cast<T>(key.defaultNumber);
}

void Write(const ProfileKey& key, int value) {
  IO().Set(key.name, value, Saves(key));
}
void Write(const ProfileKey& key, bool value) {
  IO().Set(key.name, value, Saves(key));
}
// Pass a string_view, not a string literal: a literal would pick the bool overload, since pointer
// to bool is a standard conversion and wins over building a view.
void Write(const ProfileKey& key, std::string_view value) {
  IO().Set(key.name, value, Saves(key));
}
void WriteNumberText(const ProfileKey& key, std::int64_t value) {
  // The temporary string lives until the end of the whole expression, so the view stays valid
  // during the write.
  Write(key, std::string_view(std::to_string(value)));
}

// Integers kept as text whose first read stores the default when the key is absent.
int ReadIntTextStoringDefault(const ProfileKey& key) {
  // Makes a getter that may write. Whether the stored default is also saved depends on the key and
  // on an open OneSave, as for other writes.
  if (!IO().HasKey(key.name)) WriteNumberText(key, key.defaultNumber);
  return ReadNumberText<int>(key);
}

std::string ReadTicks(const ProfileKey& key) {
  // An absent key reads as the current time, so a caller measuring the time since then gets about
  // zero. The value is not stored, so a later read gives a later time.
  return IO().GetString(key.name, std::to_string(WallClock::NowTicks()));
}

// --- the records' JSON: fields in declaration order; a missing or mistyped field keeps its default.

using DM = GRIVDataManager;

// The field names are the stored format. Each ToJson and its FromJson must use the same ones, or
// the field comes back as its default.
RecordJson ToJson(const DM::INFO_MAP& map) {
  RecordJson json = RecordJson::object();
  json["LevelMap"] = map.LevelMap;
  json["BlockMap"] = map.BlockMap;
  return json;
}
void FromJson(const RecordJson& json, DM::INFO_MAP& map) {
  record_json::Read(json, "LevelMap", map.LevelMap);
  record_json::Read(json, "BlockMap", map.BlockMap);
}
RecordJson ToJson(const DM::INFO_SELECT_MAP& stage) {
  RecordJson json = RecordJson::object();
  json["LevelSelectMap"] = stage.LevelSelectMap;
  json["BlockSelectMap"] = stage.BlockSelectMap;
  return json;
}
void FromJson(const RecordJson& json, DM::INFO_SELECT_MAP& stage) {
  record_json::Read(json, "LevelSelectMap", stage.LevelSelectMap);
  record_json::Read(json, "BlockSelectMap", stage.BlockSelectMap);
}

// A record whose one field is a list: of integers, or of records.
template <class Item>
RecordJson ListRecord(std::string_view field, const std::vector<Item>& items) {
  // Integers 3 and 1 under the field "lsInfoStage" become {"lsInfoStage":[3,1]}. An empty list
  // still gives an array, not a missing field.
  RecordJson list = RecordJson::array();
  for (const Item& item : items) {
    if constexpr (std::is_same_v<Item, int>) {
      list.push_back(item);
    } else {
      // Picks the overload by the item's type. A new record type needs its ToJson declared above
      // this template.
      list.push_back(ToJson(item));
    }
  }
  RecordJson json = RecordJson::object();
  json[std::string(field)] = std::move(list);
  return json;
}

// The list field of a record; items of records that are not objects are skipped.
template <class Item>
std::vector<Item> ReadList(const RecordJson& json, std::string_view field) {
  std::vector<Item> items;
  if constexpr (std::is_same_v<Item, int>) {
    record_json::Read(json, field, items);
  } else {
    // Text that is valid JSON but not an object takes the same way out as a missing field: an
    // empty list.
    const auto list = json.is_object() ? json.find(field) : json.end();
    if (list == json.end() || !list->is_array()) return items;
    for (const RecordJson& element : *list) {
      if (!element.is_object()) continue;
      // The item is added with its defaults first and filled in place, so an object lacking a
      // field still counts. Skipped elements close the gap: of {..}, 5, {..} two items remain, and
      // the second object gets index 1.
      FromJson(element, items.emplace_back());
    }
  }
  return items;
}

// The list of the record stored under a key. Absent or empty text gives an empty list, and so does text that
// is not JSON (with a log line).
template <class Item>
std::vector<Item> ReadRecordList(const ProfileKey& key, std::string_view field) {
  const std::string text = IO().GetString(key.name, "");
  // Returns before parsing, so a profile without this record causes no log line.
  if (text.empty()) return {};
  const auto json = record_json::Parse(text, key.name);
  return json ? ReadList<Item>(*json, field) : std::vector<Item>{};
}

// Replaces the whole record, so a caller changing one item reads the list, edits it and writes it
// all back. The field name must be the one given to ReadRecordList.
template <class Item>
void WriteRecordList(const ProfileKey& key, std::string_view field, const std::vector<Item>& items) {
  Write(key, std::string_view(record_json::Dump(ListRecord(field, items))));
}

// Loads the cached properties in their fixed order; the setter rules do not apply here.
std::unique_ptr<State> Load() {
  // Life and the timer are deliberately absent below: they have their own lazy loading. Everything
  // here must read through IO() or LoadList, never through a property getter, because the State is
  // not yet in place.
  auto s = std::make_unique<State>();
  s->LifePlayer = ReadInt(K::LifePlayer);
  s->Sound = ReadBool(K::Sound);
  s->Music = ReadBool(K::Music);
  s->TempIndex = ReadInt(K::TempIndex);
  s->ScoreNow = ReadInt(K::ScoreNow);
  s->BestScore = ReadNumberText<std::int64_t>(K::BestScore);
  s->CountItemStar = ReadInt(K::CountItemStar);
  s->CountItemShip = ReadInt(K::CountItemShip);
  s->CountItemShovel = ReadInt(K::CountItemShovel);
  s->CountItemShield = ReadInt(K::CountItemShield);
  s->CountItemGun = ReadInt(K::CountItemGun);
  s->CountItemLife = ReadInt(K::CountItemLife);
  s->CountItemBomb = ReadInt(K::CountItemBomb);
  s->CountItemClock = ReadInt(K::CountItemClock);
  s->CountItemHelper = ReadInt(K::CountItemHelper);
  s->BuyTankLaser = ReadBool(K::BuyTankLaser);
  s->IndexSkinTankPlayer = ReadInt(K::IndexSkinTankPlayer);
  s->BuyBGGrass = ReadBool(K::BuyBGGrass);
  s->BuyBGBrow = ReadBool(K::BuyBGBrow);
  s->BuyBGPurple = ReadBool(K::BuyBGPurple);
  s->IndexBG = ReadInt(K::IndexBG);
  s->IsLoadBackGame = ReadBool(K::IsLoadBackGame);
  s->IndexStage = ReadInt(K::IndexStage);
  s->IndexMap = ReadInt(K::IndexMap);
  s->IsModePlay = ReadInt(K::IsModePlay);
  s->MapNameConstruction = ReadText(K::MapNameConstruction);
  s->IndexNiceMap = ReadInt(K::IndexNiceMap);
  s->NotifyAllLife = ReadBool(K::NotifyAllLife);
  // The lists are read in this order because the resize below needs the names: with 3 names and 5
  // stars the last 2 stars are dropped, with 3 names and 1 star two zeros are added. Only memory
  // is corrected, not the store.
  s->DataStarMapNice = GRIVDataManager::LoadList<std::vector<int>>(K::DataStarMapNice.name);
  s->DataStarConstructions = GRIVDataManager::LoadList<std::vector<int>>(K::DataStarConstructions.name);
  s->DataNameConstructions =
      GRIVDataManager::LoadList<std::vector<std::string>>(K::DataNameConstructions.name);
  // Every slot has its stars, whatever an interrupted write or a hand-edited profile left.
  s->DataStarConstructions.resize(s->DataNameConstructions.size(), 0);
  s->NumberSlotSave = ReadInt(K::NumberSlotSave);
  s->IdentifierDaily = ReadInt(K::IdentifierDaily);
  s->IdentifierFullLife = ReadInt(K::IdentifierFullLife);
  return s;
}

// Sets a cached property's field and stores it.
template <class T>
void Keep(T& field, const ProfileKey& key, T value) {
  // No comparison with the old value, so setting an equal one writes again. Both parameters share
  // T, so field and value must have exactly the same type.
  field = value;
  Write(key, value);
}

}  // namespace

// --- cached properties

int GRIVDataManager::LifePlayer() {
  return S().LifePlayer;
}
void GRIVDataManager::SetLifePlayer(int value) {
  // A setter that only calls Keep, like this one, accepts the value as it is, with no range check.
  // Limits belong to the caller.
  Keep(S().LifePlayer, K::LifePlayer, value);
}
bool GRIVDataManager::Sound() {
  return S().Sound;
}
void GRIVDataManager::SetSound(bool value) {
  Keep(S().Sound, K::Sound, value);
}
bool GRIVDataManager::Music() {
  return S().Music;
}
void GRIVDataManager::SetMusic(bool value) {
  Keep(S().Music, K::Music, value);
}
int GRIVDataManager::TempIndex() {
  return S().TempIndex;
}
void GRIVDataManager::SetTempIndex(int value) {
  Keep(S().TempIndex, K::TempIndex, value);
}
int GRIVDataManager::ScoreNow() {
  return S().ScoreNow;
}
void GRIVDataManager::SetScoreNow(int value) {
  Keep(S().ScoreNow, K::ScoreNow, value);
}

std::int64_t GRIVDataManager::BestScore() {
  return S().BestScore;
}
void GRIVDataManager::SetBestScore(std::int64_t value) {
  // The best score only rises: with 5000 held, 4200 and 5000 are ignored without a write and 6100
  // is stored.
  if (value <= S().BestScore) return;
  S().BestScore = value;
  // Keep cannot be used here: Write has no 64-bit overload, and this key holds decimal text.
  WriteNumberText(K::BestScore, value);
}

// The item counts from here on are cached in State. The GetAmountItem operations further down read
// the store directly, and setting an amount leaves these cached counts as they are.
int GRIVDataManager::CountItemStar() {
  return S().CountItemStar;
}
void GRIVDataManager::SetCountItemStar(int value) {
  Keep(S().CountItemStar, K::CountItemStar, value);
}
int GRIVDataManager::CountItemShip() {
  return S().CountItemShip;
}
void GRIVDataManager::SetCountItemShip(int value) {
  Keep(S().CountItemShip, K::CountItemShip, value);
}
int GRIVDataManager::CountItemShovel() {
  return S().CountItemShovel;
}
void GRIVDataManager::SetCountItemShovel(int value) {
  Keep(S().CountItemShovel, K::CountItemShovel, value);
}
int GRIVDataManager::CountItemShield() {
  return S().CountItemShield;
}
void GRIVDataManager::SetCountItemShield(int value) {
  Keep(S().CountItemShield, K::CountItemShield, value);
}
int GRIVDataManager::CountItemGun() {
  return S().CountItemGun;
}
void GRIVDataManager::SetCountItemGun(int value) {
  Keep(S().CountItemGun, K::CountItemGun, value);
}
int GRIVDataManager::CountItemLife() {
  return S().CountItemLife;
}
void GRIVDataManager::SetCountItemLife(int value) {
  Keep(S().CountItemLife, K::CountItemLife, value);
}
int GRIVDataManager::CountItemBomb() {
  return S().CountItemBomb;
}
void GRIVDataManager::SetCountItemBomb(int value) {
  Keep(S().CountItemBomb, K::CountItemBomb, value);
}
int GRIVDataManager::CountItemClock() {
  return S().CountItemClock;
}
void GRIVDataManager::SetCountItemClock(int value) {
  Keep(S().CountItemClock, K::CountItemClock, value);
}
int GRIVDataManager::CountItemHelper() {
  return S().CountItemHelper;
}
void GRIVDataManager::SetCountItemHelper(int value) {
  Keep(S().CountItemHelper, K::CountItemHelper, value);
}
bool GRIVDataManager::BuyTankLaser() {
  return S().BuyTankLaser;
}
void GRIVDataManager::SetBuyTankLaser(bool value) {
  Keep(S().BuyTankLaser, K::BuyTankLaser, value);
}

int GRIVDataManager::IndexSkinTankPlayer() {
  return S().IndexSkinTankPlayer;
}
void GRIVDataManager::SetIndexSkinTankPlayer(int value) {
  // Skin 1 is accepted only once the laser tank is bought, so a purchase must call
  // SetBuyTankLaser(true) first. A refused value is not ignored: 0 is stored in its place.
  Keep(S().IndexSkinTankPlayer, K::IndexSkinTankPlayer, value == 1 && S().BuyTankLaser ? 1 : 0);
}

bool GRIVDataManager::BuyBGGrass() {
  return S().BuyBGGrass;
}
void GRIVDataManager::SetBuyBGGrass(bool value) {
  Keep(S().BuyBGGrass, K::BuyBGGrass, value);
}
bool GRIVDataManager::BuyBGBrow() {
  return S().BuyBGBrow;
}
void GRIVDataManager::SetBuyBGBrow(bool value) {
  Keep(S().BuyBGBrow, K::BuyBGBrow, value);
}
bool GRIVDataManager::BuyBGPurple() {
  return S().BuyBGPurple;
}
void GRIVDataManager::SetBuyBGPurple(bool value) {
  Keep(S().BuyBGPurple, K::BuyBGPurple, value);
}

int GRIVDataManager::IndexBG() {
  return S().IndexBG;
}
void GRIVDataManager::SetIndexBG(int value) {
  const State& s = S();
  // Background n needs entry n to be true; 0 needs no purchase.
  const bool bought[] = {true, s.BuyBGGrass, s.BuyBGBrow, s.BuyBGPurple};
  // The range is tested before the array is indexed, so an outside value never reaches it. Value 2
  // stays 2 if the second background is bought and becomes 0 if not; 4 and -1 also become 0.
  Keep(S().IndexBG, K::IndexBG, value >= 0 && value <= 3 && bought[value] ? value : 0);
}

bool GRIVDataManager::IsLoadBackGame() {
  return S().IsLoadBackGame;
}
void GRIVDataManager::SetIsLoadBackGame(bool value) {
  Keep(S().IsLoadBackGame, K::IsLoadBackGame, value);
}
int GRIVDataManager::IndexStage() {
  return S().IndexStage;
}
void GRIVDataManager::SetIndexStage(int value) {
  Keep(S().IndexStage, K::IndexStage, value);
}
int GRIVDataManager::IndexMap() {
  return S().IndexMap;
}
void GRIVDataManager::SetIndexMap(int value) {
  Keep(S().IndexMap, K::IndexMap, value);
}

int GRIVDataManager::IsModePlay() {
  return S().IsModePlay;
}
void GRIVDataManager::SetIsModePlay(int value) {
  // A negative mode is ignored and the previous one kept, unlike SetIndexBG, which falls back to
  // 0.
  if (value >= 0) Keep(S().IsModePlay, K::IsModePlay, value);
}

// Refers to the cached string, so it follows later changes and ends with Unload. Copy it to keep
// the old value.
const std::string& GRIVDataManager::MapNameConstruction() {
  return S().MapNameConstruction;
}
void GRIVDataManager::SetMapNameConstruction(std::string_view value) {
  // Keep does not fit, as the field is a string and the value a view.
  S().MapNameConstruction = value;
  Write(K::MapNameConstruction, value);
}

int GRIVDataManager::IndexNiceMap() {
  return S().IndexNiceMap;
}
void GRIVDataManager::SetIndexNiceMap(int value) {
  Keep(S().IndexNiceMap, K::IndexNiceMap, value);
}

const std::vector<int>& GRIVDataManager::DataStarMapNice() {
  return S().DataStarMapNice;
}
void GRIVDataManager::SetDataStarMapNice(std::vector<int> value) {
  S().DataStarMapNice = std::move(value);
  // Serialises the cached list, because the parameter has been moved from.
  SaveList(K::DataStarMapNice.name, S().DataStarMapNice);
}
const std::vector<int>& GRIVDataManager::DataStarConstructions() {
  return S().DataStarConstructions;
}
// Does not fit the length to the names. When slots are added or removed, SetDataConstructions sets
// both lists and keeps them equally long.
void GRIVDataManager::SetDataStarConstructions(std::vector<int> value) {
  S().DataStarConstructions = std::move(value);
  SaveList(K::DataStarConstructions.name, S().DataStarConstructions);
}
const std::vector<std::string>& GRIVDataManager::DataNameConstructions() {
  return S().DataNameConstructions;
}
void GRIVDataManager::SetDataNameConstructions(std::vector<std::string> value) {
  S().DataNameConstructions = std::move(value);
  SaveList(K::DataNameConstructions.name, S().DataNameConstructions);
}

void GRIVDataManager::SetDataConstructions(std::vector<std::string> names, std::vector<int> stars) {
  // One star entry for each name: three names with stars {2, 1} give {2, 1, 0}, and surplus stars
  // are cut off.
  stars.resize(names.size(), 0);
  State& s = S();
  s.DataNameConstructions = std::move(names);
  s.DataStarConstructions = std::move(stars);
  // Neither write saves by itself; SaveAll then stores both at once. Two saves could be
  // interrupted between them and leave names and stars of different lengths.
  IO().Set(K::DataNameConstructions.name, Serialize(s.DataNameConstructions), false);
  IO().Set(K::DataStarConstructions.name, Serialize(s.DataStarConstructions), false);
  IO().SaveAll();
}
int GRIVDataManager::NumberSlotSave() {
  return S().NumberSlotSave;
}
void GRIVDataManager::SetNumberSlotSave(int value) {
  // The number never goes down: with 3 held, 2 is ignored and 4 is stored.
  if (value >= S().NumberSlotSave) Keep(S().NumberSlotSave, K::NumberSlotSave, value);
}
int GRIVDataManager::IdentifierDaily() {
  return S().IdentifierDaily;
}
void GRIVDataManager::SetIdentifierDaily(int value) {
  Keep(S().IdentifierDaily, K::IdentifierDaily, value);
}
int GRIVDataManager::IdentifierFullLife() {
  return S().IdentifierFullLife;
}
void GRIVDataManager::SetIdentifierFullLife(int value) {
  Keep(S().IdentifierFullLife, K::IdentifierFullLife, value);
}

// --- lives and their regeneration

int GRIVDataManager::Life() {
  // Returns the count as last updated. Time that has passed adds lives only when
  // UpdateLiveCountRealtime runs.
  State& s = S();
  if (s.Life == -1) {
    s.Life = Settings::Store().GetInt(K::Life.name, static_cast<int>(K::Life.defaultNumber));
    // Full lives need no timer, so a start time left in the store is cleared.
    if (s.Life == kMaxLife) SetTimeRecruitTicks(0);
  }
  return s.Life;
}

namespace {

// The count and the timer in one save: two saves could be cut between them by a crash, and leave lives below
// 5 with the timer stopped, which never regenerates.
void StoreLives(int life, std::int64_t timerStart) {
  // Sets both values before the one save. Within a OneSave scope even that save waits for the
  // scope's end.
  SettingsStore& store = Settings::Store();
  store.SetInt(K::Life.name, life);
  store.SetString(K::TimeRecruitTicks.name, std::to_string(timerStart));
  SaveStore(store);
}

}  // namespace

void GRIVDataManager::SetLife(int value) {
  // An unchanged count touches neither the timer nor the store.
  if (value == Life()) return;
  State& s = S();
  // Out-of-range requests are cut to the limits: -2 becomes 0, and anything above kMaxLife becomes
  // kMaxLife. The test below gives the same answer for the raw value.
  s.Life = std::clamp(value, 0, kMaxLife);
  if (value < kMaxLife) {
    SetNotifyAllLife(true);
    // Starts the timer only if it is stopped. Going from full to one less starts it; losing
    // another life keeps the running start, so the time already waited still counts.
    if (TimeRecruitTicks() == 0) s.TimeRecruitTicks = WallClock::NowTicks();
  } else {
    // Set directly, as above, and not through SetTimeRecruitTicks, which would save the timer
    // apart from the count.
    s.TimeRecruitTicks = 0;
    SetNotifyAllLife(false);
  }
  StoreLives(s.Life, s.TimeRecruitTicks);
}

std::int64_t GRIVDataManager::TimeRecruitTicks() {
  State& s = S();
  if (s.TimeRecruitTicks == -1) {
    const std::string text = Settings::Store().GetString(K::TimeRecruitTicks.name, "0");
    const auto ticks = ParseDecimal<std::int64_t>(text);
    // Absent, unreadable, zero and negative values all become 0, which means the timer is stopped.
    // As -1 can't come out of this, the store is read once per load.
    s.TimeRecruitTicks = ticks && *ticks > 0 ? *ticks : 0;
  }
  return s.TimeRecruitTicks;
}

void GRIVDataManager::SetTimeRecruitTicks(std::int64_t value) {
  // This comparison also loads the stored value if it was not loaded yet.
  if (value == TimeRecruitTicks()) return;
  S().TimeRecruitTicks = value;
  SettingsStore& store = Settings::Store();
  store.SetString(K::TimeRecruitTicks.name, std::to_string(value));
  SaveStore(store);
}

std::int64_t GRIVDataManager::TimeRecruitDurationInTicks() {
  const std::int64_t start = TimeRecruitTicks();
  if (start == 0) return 0;
  // If the clock was set back behind the start, the difference is negative and counts as 0.
  return std::max<std::int64_t>(WallClock::NowTicks() - start, 0);
}

std::int64_t GRIVDataManager::TimeRecruitDurationInSeconds() {
  // Integer division drops the started second.
  return TimeRecruitDurationInTicks() / TicksInSecond;
}

// Turns the time passed into lives, so it has to run before the count or the remaining time is
// shown as current. With full lives and a stopped timer the elapsed time is 0 and it returns
// early.
void GRIVDataManager::UpdateLiveCountRealtime() {
  const std::int64_t now = WallClock::NowTicks();
  // A timer that should run but does not (a damaged value read as 0), or that starts in the future (the clock
  // was set forward when a life was lost, then back), would freeze regeneration: it starts again now.
  if (Life() < kMaxLife && (TimeRecruitTicks() == 0 || TimeRecruitTicks() > now)) SetTimeRecruitTicks(now);
  const std::int64_t elapsed = TimeRecruitDurationInSeconds();
  // A life is due only when more than a full period has passed: for a period of 600 seconds, 600
  // gives nothing yet and 601 gives one.
  if (elapsed <= kLifeRegenerationSeconds) return;
  const std::int64_t periods = elapsed / kLifeRegenerationSeconds;
  // The minimum is taken in 64 bits before narrowing, so a very long absence can't overflow int.
  // Three lives plus 4 periods make 7, cut to a maximum of 5.
  const int life = static_cast<int>(std::min<std::int64_t>(Life() + periods, kMaxLife));
  State& s = S();
  if (life < kMaxLife) {
    // The next period keeps the remainder.
    s.Life = life;
    // Moves the start by whole periods only. With a 600-second period and 1500 seconds elapsed, 2
    // lives are added, the start moves 1200 seconds and 300 remain counted. SetLife would not do
    // here: it leaves a running start alone, so the same periods would be paid out again.
    s.TimeRecruitTicks += periods * kLifeRegenerationSeconds * TicksInSecond;
    StoreLives(s.Life, s.TimeRecruitTicks);
  } else {
    // Reaching the maximum goes through SetLife, which stops the timer and clears the notification
    // flag.
    SetLife(life);
  }
}

std::int64_t GRIVDataManager::TimeRecruitAllLifeTickNotify() {
  // The missing lives' full periods less the time already waited: 2 missing at 600 seconds each,
  // with 100 seconds waited, leaves 1100 seconds, in ticks. Full lives give 0. Run
  // UpdateLiveCountRealtime first, or periods not yet paid out can make the result negative.
  return TicksInSecond * (kMaxLife - Life()) * kLifeRegenerationSeconds - TimeRecruitDurationInTicks();
}

bool GRIVDataManager::NotifyAllLife() {
  return S().NotifyAllLife;
}
// SetLife calls this on each change: true while lives are missing, false when they are full.
void GRIVDataManager::SetNotifyAllLife(bool value) {
  Keep(S().NotifyAllLife, K::NotifyAllLife, value);
}

// --- direct operations

int GRIVDataManager::GetLevelTankPlayer() {
  // Reads the store on each call, and the first call on a fresh profile also writes the default.
  return ReadIntTextStoringDefault(K::LevelTankPlayer);
}
void GRIVDataManager::SetLevelTankPlayer(int level) {
  WriteNumberText(K::LevelTankPlayer, level);
}
int GRIVDataManager::GetLevelFlag() {
  return ReadIntTextStoringDefault(K::LevelFlag);
}
void GRIVDataManager::SetLevelFlag(int index) {
  WriteNumberText(K::LevelFlag, index);
}
bool GRIVDataManager::GetItemSwimming() {
  return ReadBool(K::ItemSwimming);
}
void GRIVDataManager::SetItemSwimming(bool value) {
  Write(K::ItemSwimming, value);
}

// Parses the stored text on every call and returns a list of the caller's own; changes to it count
// only after SaveStageMap.
std::vector<int> GRIVDataManager::GetDataStageMap() {
  return ReadRecordList<int>(K::StageMap, "lsInfoStage");
}
void GRIVDataManager::SaveStageMap(const std::vector<int>& stars) {
  WriteRecordList(K::StageMap, "lsInfoStage", stars);
}
GRIVDataManager::LIST_INFO_MAP GRIVDataManager::GetDataAllMap() {
  // The braces wrap the list in its record type, so callers see the same shape that is stored.
  return {ReadRecordList<INFO_MAP>(K::AllMap, "lsInfoMap")};
}
void GRIVDataManager::SaveAllMap(const LIST_INFO_MAP& maps) {
  WriteRecordList(K::AllMap, "lsInfoMap", maps.lsInfoMap);
}
std::vector<int> GRIVDataManager::GetDataTankMap() {
  return ReadRecordList<int>(K::TankMap, "lsInfoTank");
}
void GRIVDataManager::SaveTankMap(const std::vector<int>& compositions) {
  WriteRecordList(K::TankMap, "lsInfoTank", compositions);
}
GRIVDataManager::LIST_INFO_SELECT_MAP GRIVDataManager::GetDataCheckLevelMap() {
  return {ReadRecordList<INFO_SELECT_MAP>(K::CheckLevelMap, "lsInfoSelectMap")};
}
void GRIVDataManager::SaveCheckLevelMap(const LIST_INFO_SELECT_MAP& stages) {
  WriteRecordList(K::CheckLevelMap, "lsInfoSelectMap", stages.lsInfoSelectMap);
}

int GRIVDataManager::getReviavalTank() {
  return ReadIntTextStoringDefault(K::ReviavalTank);
}
void GRIVDataManager::setReviavalTank(int count) {
  WriteNumberText(K::ReviavalTank, count);
}
int GRIVDataManager::getWinGame() {
  return ReadIntTextStoringDefault(K::WinGame);
}
void GRIVDataManager::setWinGame(int wins) {
  WriteNumberText(K::WinGame, wins);
}

bool GRIVDataManager::GetSeenVideoGetLife() {
  // An absent key gets false written explicitly, so the key's own default plays no part in the
  // answer.
  if (!IO().HasKey(K::SeenVideoGetLife.name)) Write(K::SeenVideoGetLife, false);
  return ReadBool(K::SeenVideoGetLife);
}
void GRIVDataManager::SetSeenVideoGetLife(bool value) {
  Write(K::SeenVideoGetLife, value);
}
bool GRIVDataManager::ControlsHintShown() {
  return ReadBool(K::ControlsHintShown);
}
void GRIVDataManager::SetControlsHintShown(bool value) {
  Write(K::ControlsHintShown, value);
}
bool GRIVDataManager::GetMoveMapGame() {
  return ReadBool(K::MoveMapGame);
}
void GRIVDataManager::SetMoveMapGame(bool value) {
  Write(K::MoveMapGame, value);
}
std::int64_t GRIVDataManager::getBestScoreLeaderBoard() {
  return ReadNumberText<std::int64_t>(K::BestScoreLeaderBoard);
}
// Stores any score, lower ones too; the rule that a best score only rises is in SetBestScore
// alone.
void GRIVDataManager::setBestScoreLeaderBoard(std::int64_t score) {
  WriteNumberText(K::BestScoreLeaderBoard, score);
}
int GRIVDataManager::GetMaxLevelStageLeaderBoard() {
  return ReadInt(K::MaxLevelStageLeaderBoard);
}
void GRIVDataManager::SetMaxLevelStageLeaderBoard(int level) {
  Write(K::MaxLevelStageLeaderBoard, level);
}
bool GRIVDataManager::getRemoveAds() {
  return ReadBool(K::RemoveAds);
}
void GRIVDataManager::setRemoveAds(bool value) {
  Write(K::RemoveAds, value);
}
bool GRIVDataManager::GetShowAnimationStage() {
  return ReadBool(K::ShowAnimationStage);
}
void GRIVDataManager::SetShowAnimationStage(bool value) {
  Write(K::ShowAnimationStage, value);
}
int GRIVDataManager::GetLevelStageGame() {
  return ReadInt(K::LevelStageGame);
}
void GRIVDataManager::SetLevelStageGame(int stage) {
  Write(K::LevelStageGame, stage);
}

// Amounts and gold have no cached copy, so a value written by any route shows at the next read.
int GRIVDataManager::GetAmountItemShovel() {
  return ReadInt(K::AmountItemShovel);
}
void GRIVDataManager::SetAmountItemShovel(int amount) {
  Write(K::AmountItemShovel, amount);
}
int GRIVDataManager::GetAmountItemShield() {
  return ReadInt(K::AmountItemShield);
}
void GRIVDataManager::SetAmountItemShield(int amount) {
  Write(K::AmountItemShield, amount);
}
int GRIVDataManager::GetAmountItemStar() {
  return ReadInt(K::AmountItemStar);
}
void GRIVDataManager::SetAmountItemStar(int amount) {
  Write(K::AmountItemStar, amount);
}
int GRIVDataManager::GetAmountItemHelper() {
  return ReadInt(K::AmountItemHelper);
}
void GRIVDataManager::SetAmountItemHelper(int amount) {
  Write(K::AmountItemHelper, amount);
}
int GRIVDataManager::GetGoldPlayer() {
  return ReadInt(K::GoldPlayer);
}
void GRIVDataManager::SetGoldPlayer(int gold) {
  // No check against a negative balance here; BuyWithGold compares the price with the gold before
  // it takes any.
  Write(K::GoldPlayer, gold);
}

// The counters from here to GetCountContinueGame are replaced, not added to, by their setters. To
// count an event, a caller sets the value read plus one.
int GRIVDataManager::GetCountTankLevel01() {
  return ReadInt(K::CountTankLevel01);
}
void GRIVDataManager::SetCountTankLevel01(int count) {
  Write(K::CountTankLevel01, count);
}
int GRIVDataManager::GetCountTankLevel02() {
  return ReadInt(K::CountTankLevel02);
}
void GRIVDataManager::SetCountTankLevel02(int count) {
  Write(K::CountTankLevel02, count);
}
int GRIVDataManager::GetCountTankLevel03() {
  return ReadInt(K::CountTankLevel03);
}
void GRIVDataManager::SetCountTankLevel03(int count) {
  Write(K::CountTankLevel03, count);
}
int GRIVDataManager::GetCountTankLevel04() {
  return ReadInt(K::CountTankLevel04);
}
void GRIVDataManager::SetCountTankLevel04(int count) {
  Write(K::CountTankLevel04, count);
}
int GRIVDataManager::GetCountFireBullet() {
  return ReadInt(K::CountFireBullet);
}
void GRIVDataManager::SetCountFireBullet(int count) {
  Write(K::CountFireBullet, count);
}
int GRIVDataManager::GetCountTankLevelUp() {
  return ReadInt(K::CountTankLevelUp);
}
void GRIVDataManager::SetCountTankLevelUp(int count) {
  Write(K::CountTankLevelUp, count);
}
int GRIVDataManager::GetCountTankLevelDown() {
  return ReadInt(K::CountTankLevelDown);
}
void GRIVDataManager::SetCountTankLevelDown(int count) {
  Write(K::CountTankLevelDown, count);
}
int GRIVDataManager::GetCountStopGame() {
  return ReadInt(K::CountStopGame);
}
void GRIVDataManager::SetCountStopGame(int count) {
  Write(K::CountStopGame, count);
}
int GRIVDataManager::GetCountContinueGame() {
  return ReadInt(K::CountContinueGame);
}
void GRIVDataManager::SetCountContinueGame(int count) {
  Write(K::CountContinueGame, count);
}

std::string GRIVDataManager::GetTimeDoneMap() {
  // Can't tell a stored time from an absent one, as both give ticks.
  return ReadTicks(K::TimeDoneMap);
}
void GRIVDataManager::SetTimeDoneMap(std::string_view ticks) {
  Write(K::TimeDoneMap, ticks);
}
void GRIVDataManager::DeleteTimeDoneMap() {
  // After this, GetTimeDoneMap answers with the current time again.
  IO().Delete(K::TimeDoneMap.name);
}
std::string GRIVDataManager::GetTimeDoneStage() {
  return ReadTicks(K::TimeDoneStage);
}
void GRIVDataManager::SetTimeDoneStage(std::string_view ticks) {
  Write(K::TimeDoneStage, ticks);
}
bool GRIVDataManager::IsTimeDoneStage() {
  // The way to learn whether a stage time is stored at all, since GetTimeDoneStage answers either
  // way.
  return IO().HasKey(K::TimeDoneStage.name);
}
void GRIVDataManager::DeleteTimeDoneStage() {
  IO().Delete(K::TimeDoneStage.name);
}
std::string GRIVDataManager::GetTimeDoneFullStage() {
  return ReadTicks(K::TimeDoneFullStage);
}
void GRIVDataManager::DeleteTimeDoneFullStage() {
  IO().Delete(K::TimeDoneFullStage.name);
}
std::string GRIVDataManager::GetTimeOpenApplication() {
  return ReadTicks(K::TimeOpenApplication);
}
void GRIVDataManager::SetTimeOpenApplication(std::string_view ticks) {
  Write(K::TimeOpenApplication, ticks);
}
bool GRIVDataManager::GetIsTankHelper() {
  return ReadBool(K::IsTankHelper);
}
void GRIVDataManager::SetIsTankHelper(bool value) {
  Write(K::IsTankHelper, value);
}
bool GRIVDataManager::GetIsPlayGameShowRating() {
  return ReadBool(K::IsPlayGameShowRating);
}
void GRIVDataManager::SetIsPlayGameShowRating(bool value) {
  Write(K::IsPlayGameShowRating, value);
}
bool GRIVDataManager::GetReminders() {
  // With nothing stored, the class's remindersDefault_ decides, not the key table's default. It is
  // not written, so changing it still takes effect until SetReminders stores a choice.
  return IO().HasKey(K::Reminders.name) ? ReadBool(K::Reminders) : remindersDefault_;
}
void GRIVDataManager::SetReminders(bool value) {
  Write(K::Reminders, value);
}

// --- lists

void GRIVDataManager::SaveList(std::string_view key, const std::vector<int>& list) {
  // Lists are saved by key name alone, with no ProfileKey, so no write mode applies: the save
  // happens at once unless a OneSave scope is open.
  IO().Set(key, Serialize(list), OneSaveDepth() == 0);
}

void GRIVDataManager::SaveList(std::string_view key, const std::vector<std::string>& list) {
  IO().Set(key, Serialize(list), OneSaveDepth() == 0);
}

// --- purchases with gold

bool GRIVDataManager::BuyWithGold(int price, const std::function<void()>& grant) {
  const int gold = GetGoldPlayer();
  // Gold equal to the price is enough: 250 gold buys an item of 250 and leaves 0. On refusal
  // nothing is written and grant is not called.
  if (gold < price) return false;
  // Opened after the refusal and before the first write, so the payment and whatever grant stores
  // reach the disk in one save. Otherwise an interruption could take the gold without giving the
  // goods.
  const OneSave scope;
  SetGoldPlayer(gold - price);
  // Must hold a callable, since calling an empty std::function throws. It already sees the reduced
  // gold.
  grant();
  return true;
}

// An absent key gives an empty list silently, an unreadable one an empty list with a warning. The
// stored text is not changed by reading, so it is lost only when a new list is saved.
template <class List>
List GRIVDataManager::LoadList(std::string_view key) {
  if (!IO().HasKey(key)) return {};
  if (auto list = Deserialize<List>(IO().GetString(key, ""))) return std::move(*list);
  Log::Warn() << "profile: " << key << " does not hold a readable list; reading it as empty";
  return {};
}

std::string GRIVDataManager::Serialize(const std::vector<int>& list) {
  // The list's bytes are binary, while the store keeps strings, hence the Base64 step.
  return Base64::Encode(Nrbf::WriteIntList(list));
}

std::string GRIVDataManager::Serialize(const std::vector<std::string>& list) {
  return Base64::Encode(Nrbf::WriteStringList(list));
}

template <>
std::optional<std::vector<int>> GRIVDataManager::Deserialize<std::vector<int>>(std::string_view text) {
  const auto bytes = Base64::Decode(text);
  // Failure of either step, the Base64 or the list format, reaches LoadList as an empty optional,
  // which is different from a list that was read and has no items.
  if (!bytes) return std::nullopt;
  return Nrbf::ReadIntList(*bytes);
}

template <>
std::optional<std::vector<std::string>> GRIVDataManager::Deserialize<std::vector<std::string>>(
    std::string_view text) {
  const auto bytes = Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return Nrbf::ReadStringList(*bytes);
}

// The template's body is in this source file, so these lines provide the two versions for callers
// elsewhere. A further list type needs its own Deserialize and a line here.
template std::vector<int> GRIVDataManager::LoadList<std::vector<int>>(std::string_view);
template std::vector<std::string> GRIVDataManager::LoadList<std::vector<std::string>>(std::string_view);

void GRIVDataManager::Unload() {
  // Drops the cache without saving, lives and timer included; the next use loads afresh from the
  // store. References returned by the string and list getters are invalid from here on.
  StatePointer().reset();
}

}  // namespace orv
