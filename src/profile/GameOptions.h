#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"

namespace orv {

class InputSystem;

// The player's desktop options, kept in the settings store under their own plain keys (a profile reset
// leaves them): the music and effects volumes (0 to 1), full screen, and the battle's keys. Each battle
// action is an input action of the same name with its list of keys.
class GameOptions {
 public:
  enum class Action { Up, Down, Left, Right, Fire, Item1, Item2, Item3, Item4, Pause, Count };

  struct Binding {
    Action action;
    std::string_view name;   // the input action
    std::string_view label;  // shown on the options page
    std::string_view storeKey;
    std::vector<Key> defaults;
  };
  static const std::array<Binding, static_cast<std::size_t>(Action::Count)>& Bindings();
  static const Binding& BindingOf(Action action);

  static constexpr float kDefaultVolume = 1;
  static constexpr float kVolumeStep = 0.1f;

  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float EffectsVolume();
  static void SetEffectsVolume(float volume);
  static bool FullScreen();
  static void SetFullScreen(bool on);

  static std::vector<Key> Keys(Action action);
  // Binds the action to this one key; any other action that had it loses it. Unknown is ignored.
  static void SetKey(Action action, Key key);
  // Every option back to its default.
  static void ResetToDefaults();
  // The keys of every action, as the input system reads them.
  static void ApplyKeys(InputSystem& input);
  // The keys of an action as shown: "Space / Enter"; "-" when none.
  static std::string KeysText(Action action, std::string_view separator = " / ");

 private:
  static void Save();
};

}  // namespace orv
