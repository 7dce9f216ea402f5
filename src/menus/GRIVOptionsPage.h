#pragma once

#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "profile/GameOptions.h"

namespace orv {

class Text;

// The options page of the settings popup: the music and effects volumes in steps of a tenth, full screen,
// the reminders (daily, lives full) on or off, the battle keys (pressing an action's row waits for the next
// key, which becomes that action's key; Escape gives up), and a reset of them all to the defaults. Every
// change is stored at once and takes effect at once: volumes on the mixer, full screen on the window, keys on
// the input.
class GRIVOptionsPage : public Component {
 public:
  static constexpr std::size_t kActions = static_cast<std::size_t>(GameOptions::Action::Count);

  // Set when the scene is built.
  Ref<Text> _txtMusicVolume;
  Ref<Text> _txtEffectsVolume;
  Ref<Text> _txtFullScreen;
  // The reminders row: "ON" or "OFF" and the switch's on and off looks.
  Ref<Text> _txtReminders;
  Ref<GameObject> _imgRemindersOn;
  Ref<GameObject> _imgRemindersOff;
  std::array<Ref<Text>, kActions> _txtKeys;
  // Shown while a key is awaited; the back key closes it.
  Ref<GameObject> _popupPressKey;
  Ref<Text> _txtPressKey;

  void ChangeMusicVolume(int steps);
  void ChangeEffectsVolume(int steps);
  void SwitchFullScreen();
  void SwitchReminders();
  void BeginRemap(GameOptions::Action action);
  void CancelRemap();
  void ResetToDefaults();
  void Refresh();

  bool awaitingKey() const { return _awaiting.has_value(); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void _PlaySound();
  void _ApplyVolumes();
  void _ApplyKeys();

  std::optional<GameOptions::Action> _awaiting;
};

}  // namespace orv
