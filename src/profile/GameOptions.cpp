/*
 * Reads and writes the options straight through the settings store, holding no copy, so a getter
 * sees the latest write at once. Setters write their value and then save. The key bindings rest on
 * one table that pairs each action with its input name, store key and default keys; a stored
 * binding is a comma-joined text that replaces the defaults whole. Changed keys reach the input
 * system only through ApplyKeys.
 */
#include "profile/GameOptions.h"

#include <algorithm>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/storage/Settings.h"

namespace orv {

namespace {

constexpr std::string_view kMusicVolumeKey = "OPTION_MUSIC_VOLUME";
constexpr std::string_view kEffectsVolumeKey = "OPTION_EFFECTS_VOLUME";
constexpr std::string_view kFullScreenKey = "OPTION_FULL_SCREEN";

float Volume(std::string_view key) {
  // A stored value is clamped too: 1.7 reads as 1 and -0.2 as 0.
  return std::clamp(Settings::Store().GetFloat(key, GameOptions::kDefaultVolume), 0.0f, 1.0f);
}

// Stored as names joined by commas, "Space,Enter"; names that are no key are dropped.
std::vector<Key> ParseKeys(std::string_view text) {
  std::vector<Key> keys;
  while (!text.empty()) {
    const auto comma = text.find(',');
    // Without a comma, find gives npos and substr takes the rest as the last name.
    const Key key = KeyFromName(text.substr(0, comma));
    if (key != Key::Unknown) keys.push_back(key);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return keys;
}

std::string JoinKeys(const std::vector<Key>& keys, std::string_view separator) {
  std::string text;
  for (Key key : keys) {
    if (!text.empty()) text += separator;
    text += KeyName(key);
  }
  return text;
}

// Leaves saving to the caller, so SetKey can change several actions and save once.
void StoreKeys(const GameOptions::Binding& binding, const std::vector<Key>& keys) {
  Settings::Store().SetString(binding.storeKey, JoinKeys(keys, ","));
}

}  // namespace

const std::array<GameOptions::Binding, static_cast<std::size_t>(GameOptions::Action::Count)>&
GameOptions::Bindings() {
  static const std::array<Binding, static_cast<std::size_t>(Action::Count)> kBindings{{
      {Action::Up, "Up", "MOVE UP", "OPTION_KEY_UP", {Key::Up, Key::W}},
      {Action::Down, "Down", "MOVE DOWN", "OPTION_KEY_DOWN", {Key::Down, Key::S}},
      {Action::Left, "Left", "MOVE LEFT", "OPTION_KEY_LEFT", {Key::Left, Key::A}},
      {Action::Right, "Right", "MOVE RIGHT", "OPTION_KEY_RIGHT", {Key::Right, Key::D}},
      {Action::Fire, "Fire", "FIRE", "OPTION_KEY_FIRE", {Key::Space, Key::Enter}},
      {Action::Item1, "Item1", "SHOVEL", "OPTION_KEY_ITEM_1", {Key::Num1}},
      {Action::Item2, "Item2", "SHIELD", "OPTION_KEY_ITEM_2", {Key::Num2}},
      {Action::Item3, "Item3", "STAR", "OPTION_KEY_ITEM_3", {Key::Num3}},
      {Action::Item4, "Item4", "HELPER", "OPTION_KEY_ITEM_4", {Key::Num4}},
      {Action::Pause, "Pause", "PAUSE", "OPTION_KEY_PAUSE", {Key::P, Key::Pause}},
  }};
  return kBindings;
}

// The enum value is the row number, so the rows of Bindings must keep the order of Action; Count
// is out of range and makes at() throw.
const GameOptions::Binding& GameOptions::BindingOf(Action action) {
  return Bindings().at(static_cast<std::size_t>(action));
}

float GameOptions::MusicVolume() {
  return Volume(kMusicVolumeKey);
}

void GameOptions::SetMusicVolume(float volume) {
  Settings::Store().SetFloat(kMusicVolumeKey, std::clamp(volume, 0.0f, 1.0f));
  Save();
}

float GameOptions::EffectsVolume() {
  return Volume(kEffectsVolumeKey);
}

void GameOptions::SetEffectsVolume(float volume) {
  Settings::Store().SetFloat(kEffectsVolumeKey, std::clamp(volume, 0.0f, 1.0f));
  Save();
}

bool GameOptions::FullScreen() {
  return Settings::Store().GetInt(kFullScreenKey, 0) != 0;
}

void GameOptions::SetFullScreen(bool on) {
  Settings::Store().SetInt(kFullScreenKey, on ? 1 : 0);
  Save();
}

std::vector<Key> GameOptions::Keys(Action action) {
  const Binding& binding = BindingOf(action);
  const SettingsStore& store = Settings::Store();
  // A present but empty text means no keys; only an absent one brings the defaults.
  if (!store.HasKey(binding.storeKey)) return binding.defaults;
  return ParseKeys(store.GetString(binding.storeKey));
}

void GameOptions::SetKey(Action action, Key key) {
  if (key == Key::Unknown || key == Key::Count) return;
  for (const Binding& other : Bindings()) {
    if (other.action == action) continue;
    // Keys gives the defaults for an action not yet stored, so taking Space from Fire turns
    // {Space, Enter} into a stored {Enter}. An action that loses its last key is stored as an
    // empty text and stays unbound.
    auto keys = Keys(other.action);
    if (std::erase(keys, key) > 0) StoreKeys(other, keys);
  }
  StoreKeys(BindingOf(action), {key});
  Save();
}

void GameOptions::ResetToDefaults() {
  SettingsStore& store = Settings::Store();
  // Removing the entries rather than writing values lets each getter fall back to its own default.
  for (std::string_view key : {kMusicVolumeKey, kEffectsVolumeKey, kFullScreenKey}) store.DeleteKey(key);
  for (const Binding& binding : Bindings()) store.DeleteKey(binding.storeKey);
  Save();
}

void GameOptions::ApplyKeys(InputSystem& input) {
  for (const Binding& binding : Bindings()) input.SetActionKeys(binding.name, Keys(binding.action));
}

std::string GameOptions::KeysText(Action action, std::string_view separator) {
  const std::string text = JoinKeys(Keys(action), separator);
  return text.empty() ? "-" : text;
}

void GameOptions::Save() {
  Settings::Store().Save();
}

}  // namespace orv
