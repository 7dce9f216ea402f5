/*
 * Changes the stored game options and passes each change on to the part of the engine it concerns.
 * The handlers write the option first, then apply it, and end in Refresh, which reads the values
 * back for display. Remapping a key spans several frames: BeginRemap notes the action, Update
 * waits for a usable key, and CancelRemap ends the wait.
 */
#include "menus/GRIVOptionsPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenMode.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVNotification.h"

namespace orv {

namespace {

using O = GameOptions;

std::string Percent(float volume) {
  // Rounds instead of truncating, so a float just below 0.7 still reads 70%.
  return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

float Stepped(float volume, int steps) {
  // Whole tenths, so that ten presses always reach the end.
  const float tenths = std::round(volume / O::kVolumeStep) + static_cast<float>(steps);
  // With a step of 0.1, a volume of 0.72 and one step up gives 7 + 1 tenths, so 0.8. A step up
  // from 1 stays at 1.
  return std::clamp(tenths * O::kVolumeStep, 0.0f, 1.0f);
}

// Keys that have another use everywhere: the back key and the full-screen key.
bool Bindable(Key key) {
  return key != Key::Unknown && key != Key::Escape && key != Key::F11;
}

}  // namespace

void GRIVOptionsPage::OnEnable() {
  Refresh();
}

void GRIVOptionsPage::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

void GRIVOptionsPage::_ApplyVolumes() {
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.SetupVolume(O::EffectsVolume());
  sound.SetupMusicVolume(O::MusicVolume());
}

void GRIVOptionsPage::_ApplyKeys() {
  if (auto* input = engine().GetSystem<InputSystem>()) O::ApplyKeys(*input);
}

void GRIVOptionsPage::ChangeMusicVolume(int steps) {
  O::SetMusicVolume(Stepped(O::MusicVolume(), steps));
  _ApplyVolumes();
  _PlaySound();
  Refresh();
}

void GRIVOptionsPage::ChangeEffectsVolume(int steps) {
  O::SetEffectsVolume(Stepped(O::EffectsVolume(), steps));
  _ApplyVolumes();
  // Heard at the new loudness.
  _PlaySound();
  Refresh();
}

void GRIVOptionsPage::SwitchFullScreen() {
  _PlaySound();
  const bool on = !O::FullScreen();
  O::SetFullScreen(on);
  // The choice is stored even where there is no ScreenMode to apply it to.
  if (auto* screen = engine().GetSystem<ScreenMode>()) screen->SetFullscreen(on);
  Refresh();
}

void GRIVOptionsPage::SwitchReminders() {
  _PlaySound();
  const bool on = !GRIVDataManager::GetReminders();
  GRIVDataManager::SetReminders(on);
  if (on) {
    GRIVNotification::ConfirmNotification(engine());
  } else {
    GRIVNotification::CancelAll(engine());
  }
  Refresh();
}

void GRIVOptionsPage::BeginRemap(GameOptions::Action action) {
  _PlaySound();
  // From here on Update takes the next bindable key for this action. Calling this again during a
  // wait just replaces the action.
  _awaiting = action;
  if (_txtPressKey) {
    _txtPressKey->SetText("Press the key for " + std::string(O::BindingOf(action).label) +
                          "\n(Escape: keep " + O::KeysText(action) + ")");
  }
  if (_popupPressKey) _popupPressKey->SetActive(true);
}

void GRIVOptionsPage::CancelRemap() {
  // Only the wait ends; the stored key is untouched. Update also calls this after a successful
  // remap to close the popup.
  _awaiting.reset();
  if (_popupPressKey) _popupPressKey->SetActive(false);
}

void GRIVOptionsPage::ResetToDefaults() {
  _PlaySound();
  // Remembered before the reset, so that the window is switched only when the reset really changes
  // the mode.
  const bool wasFull = O::FullScreen();
  O::ResetToDefaults();
  _ApplyVolumes();
  _ApplyKeys();
  if (auto* screen = engine().GetSystem<ScreenMode>(); screen && wasFull != O::FullScreen())
    screen->SetFullscreen(O::FullScreen());
  Refresh();
}

void GRIVOptionsPage::Update() {
  if (!_awaiting) return;
  const auto* input = engine().GetSystem<InputSystem>();
  const Key key = input ? input->keyPressedThisFrame() : Key::Unknown;
  // No key this frame counts as Unknown, so the wait goes on. Escape and F11 are ignored here as
  // well and leave the action waiting.
  if (!Bindable(key)) return;
  // The action must be used before CancelRemap, which empties _awaiting.
  O::SetKey(*_awaiting, key);
  _ApplyKeys();
  CancelRemap();
  _PlaySound();
  Refresh();
}

void GRIVOptionsPage::Refresh() {
  if (_txtMusicVolume) _txtMusicVolume->SetText(Percent(O::MusicVolume()));
  if (_txtEffectsVolume) _txtEffectsVolume->SetText(Percent(O::EffectsVolume()));
  if (_txtFullScreen) _txtFullScreen->SetText(O::FullScreen() ? "ON" : "OFF");
  const bool reminders = GRIVDataManager::GetReminders();
  if (_txtReminders) _txtReminders->SetText(reminders ? "ON" : "OFF");
  if (_imgRemindersOn) _imgRemindersOn->SetActive(reminders);
  if (_imgRemindersOff) _imgRemindersOff->SetActive(!reminders);
  for (std::size_t i = 0; i < kActions; ++i) {
    // The row number is the action's enum value, so _txtKeys must be in the order of
    // GameOptions::Action.
    if (_txtKeys[i]) _txtKeys[i]->SetText(O::KeysText(static_cast<O::Action>(i)));
  }
}

}  // namespace orv
