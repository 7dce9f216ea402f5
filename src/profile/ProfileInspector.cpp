/*
 * Turns the raw contents of the settings store into readable profile entries. A list of plain key
 * names from the profile, the player and eight robots drives the work: each name is mapped to the
 * store names it may have, the first one present is read, and its text or number is decoded by the
 * key's kind. What is missing or does not decode keeps the default, with a note saying why. The
 * same mapping tells which stored keys are not the profile's. The store identifier must match the
 * one used for writing, or names made from it are not found.
 */
#include "profile/ProfileInspector.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

#include "backend/IOManager.h"
#include "platform/codec/Decimal.h"
#include "platform/codec/RecordJson.h"
#include "platform/device/WallClock.h"
#include "platform/storage/Settings.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

// 719,162 days of 86,400 seconds.
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;  // from 1 January of year 1 to 1970

// The stored value of one kind, or nothing when the key holds another kind (the store answers the default
// for those, so two different defaults tell them apart).
std::optional<int> StoredInt(const SettingsStore& store, const std::string& key) {
  const int first = store.GetInt(key, 0);
  // A stored 0 answers 0 to both reads; a key of another kind answers 0, then 1, and gives
  // nothing.
  if (first != 0 || store.GetInt(key, 1) == 0) return first;
  return std::nullopt;
}

std::optional<std::string> StoredText(const SettingsStore& store, const std::string& key) {
  std::string first = store.GetString(key, "\x01");
  // The second read matters only when the stored text really is \x01: it then comes back again
  // instead of \x02.
  if (first != "\x01" || store.GetString(key, "\x02") == "\x01") return first;
  return std::nullopt;
}

std::string Quoted(const std::string& text) {
  return record_json::Dump(RecordJson(text));
}

// A tick time stamp with its local date: ticks count local time, so the date is read without a time zone.
std::string WithDate(std::int64_t ticks) {
  const std::time_t seconds =
      static_cast<std::time_t>(ticks / WallClock::kTicksPerSecond - kUnixEpochSeconds);
  std::tm fields{};
  char date[32] = "?";
  // A year too large for the fields makes gmtime_r fail, and the date stays "?".
  if (gmtime_r(&seconds, &fields)) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &fields);
  return std::to_string(ticks) + " (" + date + ")";
}

// Hours appear only from 3600 seconds on: 3725 gives 1:02:05, while 754 gives 12:34.
std::string Clock(std::int64_t seconds) {
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  }
  return text;
}

std::string DefaultText(const ProfileKey& key) {
  switch (key.value) {
    case ProfileValue::Bool:
      return key.defaultNumber ? "true" : "false";
    case ProfileValue::Text:
      return Quoted(std::string(key.defaultText));
    case ProfileValue::Ticks:
      return "the current time";
    case ProfileValue::StageRecord:
    case ProfileValue::MapRecord:
    case ProfileValue::TankRecord:
    case ProfileValue::SelectRecord:
      return "an empty record";
    case ProfileValue::IntList:
    case ProfileValue::TextList:
      return "[]";
    default:
      return std::to_string(key.defaultNumber);
  }
}

// Decides which of the two store reads Read uses. Numbers kept as decimal text count as text, and
// so does a new kind until it is listed here.
bool IsTextKind(ProfileValue kind) {
  return kind != ProfileValue::Int && kind != ProfileValue::Bool && kind != ProfileValue::PlainInt;
}

template <class List>
std::string ListAsJson(const List& list) {
  RecordJson json = RecordJson::array();
  for (const auto& item : list) json.push_back(item);
  return record_json::Dump(json);
}

// The decoded value of a stored text of the given kind, or nothing when it does not read as that kind.
std::optional<std::string> DecodeText(ProfileValue kind, const std::string& text) {
  switch (kind) {
    case ProfileValue::Text:
      return Quoted(text);
    case ProfileValue::IntText:
      if (const auto value = ParseDecimal<int>(text)) return std::to_string(*value);
      return std::nullopt;
    case ProfileValue::Int64Text:
    case ProfileValue::PlainInt64Text:
      if (const auto value = ParseDecimal<std::int64_t>(text)) return std::to_string(*value);
      return std::nullopt;
    case ProfileValue::Ticks:
      if (const auto value = ParseDecimal<std::int64_t>(text)) return WithDate(*value);
      return std::nullopt;
    case ProfileValue::IntList:
      if (const auto list = GRIVDataManager::Deserialize<std::vector<int>>(text)) return ListAsJson(*list);
      return std::nullopt;
    case ProfileValue::TextList:
      if (const auto list = GRIVDataManager::Deserialize<std::vector<std::string>>(text))
        return ListAsJson(*list);
      return std::nullopt;
    default:  // records: their JSON as stored
      if (text.empty()) return std::string("\"\" (read as an empty record)");
      // Parsing only checks the record; the stored text is returned unchanged.
      if (record_json::Parse(text, "profile record")) return text;
      return std::nullopt;
  }
}

// The countdown of the lives, from the profile's own rules. Full lives need none (and asking the profile
// would make it clear a stale timer in memory).
std::string LivesNote() {
  const int stored = Settings::Store().GetInt(GRIVProfileKeys::Life.name, GRIVDataManager::kMaxLife);
  if (stored >= GRIVDataManager::kMaxLife) return "full";
  const std::int64_t elapsed = GRIVDataManager::TimeRecruitDurationInSeconds();
  // Once the last life is overdue the remaining time falls below zero; it is held at 0 so that
  // Clock shows 00:00.
  const std::int64_t all = std::max<std::int64_t>(
      GRIVDataManager::TimeRecruitAllLifeTickNotify() / GRIVDataManager::TicksInSecond, 0);
  // Whole periods only: two and a half elapsed periods report 2 lives. Exactly one period does not
  // pass this test and reads as next life in 00:00.
  if (elapsed > GRIVDataManager::kLifeRegenerationSeconds) {
    return std::to_string(elapsed / GRIVDataManager::kLifeRegenerationSeconds) +
           " lives come back at the next start; all lives in " + Clock(all);
  }
  return "next life in " + Clock(GRIVDataManager::kLifeRegenerationSeconds - elapsed) + ", all lives in " +
         Clock(all);
}

}  // namespace

ProfileInspector::ProfileInspector(std::string storeIdentifier)
    : storeIdentifier_(std::move(storeIdentifier)) {
  for (int number = 1; number <= 8; ++number) robots_.emplace_back(number);
}

std::vector<ProfileKey> ProfileInspector::Keys() const {
  const auto profile = GRIVProfileKeys::All();
  std::vector<ProfileKey> keys(profile.begin(), profile.end());
  constexpr auto kCached = ProfileWrite::Cached;
  // ProfileKey holds only a view of its name, so the returned keys must not outlive this
  // inspector. The loop below takes the robots by reference for the same reason: a view into a
  // local copy could dangle.
  keys.emplace_back(player_._KEY_NAME, ProfileValue::Text, kCached);
  keys.emplace_back(player_._KEY_CHIP, ProfileValue::Text, kCached);
  keys.emplace_back(player_._KEY_AVATAR, ProfileValue::Int, kCached);
  for (const IORobot& robot : robots_) {
    keys.emplace_back(robot._KEY_NAME, ProfileValue::Int, kCached);
    keys.emplace_back(robot._KEY_CHIP, ProfileValue::Text, kCached);
    keys.emplace_back(robot._KEY_AVATAR, ProfileValue::Int, kCached);
  }
  return keys;
}

std::vector<std::string> ProfileInspector::StoredForms(const ProfileKey& key) const {
  const SettingsStore& store = Settings::Store();
  if (key.value == ProfileValue::PlainInt || key.value == ProfileValue::PlainInt64Text) {
    std::string plain(key.name);
    return store.HasKey(plain) ? std::vector{plain} : std::vector<std::string>{};
  }
  std::vector<std::string> forms;
  // The game reads the store identifier's form first (an old length-only one moves over to it).
  for (const std::string& identifier : {storeIdentifier_, std::string()}) {
    std::string form = IOManager::ScrambledName(identifier, key.name);
    // With an empty store identifier both passes build the same name, which must be listed once or
    // Read would report a second form that does not exist.
    if (store.HasKey(form) && std::find(forms.begin(), forms.end(), form) == forms.end())
      forms.push_back(form);
  }
  return forms;
}

ProfileEntry ProfileInspector::Read(const ProfileKey& key) const {
  // The entry starts out with the default, so the early returns below need set only the note.
  ProfileEntry entry{std::string(key.name), DefaultText(key), false, {}};
  const auto forms = StoredForms(key);
  if (forms.empty()) {
    entry.note = "default: not stored";
    return entry;
  }
  entry.stored = true;
  // The second form is only noted and never decoded.
  if (forms.size() > 1) entry.note = "also stored under its other scrambled form";
  const SettingsStore& store = Settings::Store();
  std::optional<std::string> decoded;
  if (IsTextKind(key.value)) {
    const auto text = StoredText(store, forms[0]);
    if (text) decoded = DecodeText(key.value, *text);
    // Text that is there but fails to decode is reported here; a value of another kind leaves text
    // empty and falls through to the note further down.
    if (text && !decoded) {
      entry.note = "holds " + Quoted(*text) + ", which does not read; the game reads the default";
      return entry;
    }
  } else if (const auto number = StoredInt(store, forms[0])) {
    decoded = key.value == ProfileValue::Bool ? (*number ? "true" : "false") : std::to_string(*number);
  }
  if (!decoded) {
    entry.note = "holds a value of another kind; the game reads the default";
    return entry;
  }
  entry.value = *decoded;
  return entry;
}

std::vector<ProfileEntry> ProfileInspector::Entries() const {
  std::vector<ProfileEntry> entries;
  for (const ProfileKey& key : Keys()) entries.push_back(Read(key));
  for (ProfileEntry& entry : entries) {
    if (entry.key != GRIVProfileKeys::Life.name) continue;
    // A life count that is not stored gives "default: not stored; full".
    entry.note = entry.note.empty() ? LivesNote() : entry.note + "; " + LivesNote();
  }
  return entries;
}

// Builds the whole list even for one key, so the entry for the lives carries the same countdown
// note as in Entries. An unknown name gives nothing.
std::optional<ProfileEntry> ProfileInspector::Entry(std::string_view keyName) const {
  for (ProfileEntry& entry : Entries()) {
    if (entry.key == keyName) return std::move(entry);
  }
  return std::nullopt;
}

std::vector<std::string> ProfileInspector::ProfileStoreKeys() const {
  std::vector<std::string> keys;
  for (const ProfileKey& key : Keys()) {
    for (std::string& form : StoredForms(key)) keys.push_back(std::move(form));
  }
  return keys;
}

std::vector<std::string> ProfileInspector::OtherKeys() const {
  const auto profile = ProfileStoreKeys();
  // The set holds names as the store has them, scrambled or plain, so they compare directly with
  // its keys. An option such as OPTION_MUSIC_VOLUME is no profile name and ends up in the result.
  const std::set<std::string> known(profile.begin(), profile.end());
  std::vector<std::string> others;
  for (std::string& key : Settings::Store().Keys()) {
    if (!known.contains(key)) others.push_back(std::move(key));
  }
  return others;
}

}  // namespace orv
