/*
 * Keeps the sound and music rows in step with the stored settings. Awake looks up the parts of
 * both rows once and shows the current state; each switch then flips its setting through the sound
 * manager and redraws its row.
 */
#include "menus/GRIVPopupSetting.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/FindPart.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVPopupSetting::Awake() {
  if (objectSetting) {
    _sound = _FindRow(*objectSetting, "Sound");
    _music = _FindRow(*objectSetting, "Music");
  }
  _ShowRow(_sound, GRIVDataManager::Sound());
  _ShowRow(_music, GRIVDataManager::Music());
}

GRIVPopupSetting::Row GRIVPopupSetting::_FindRow(const GameObject& popup, std::string_view name) {
  GameObject* row = FindPart(popup, name);
  // A missing row yields empty references, which _ShowRow skips, so the switch still works without
  // its display.
  if (!row) return {};
  return {FindPart<Text>(*row, "State"), FindPart(*row, "Switch/On"), FindPart(*row, "Switch/Off")};
}

void GRIVPopupSetting::SwitchSoundOnAndOff() {
  _Switch(_sound, GRIVDataManager::Sound(), &GRIVSoundManager::SwitchCurrentAudio);
}

void GRIVPopupSetting::SwitchMusicOnAndOff() {
  _Switch(_music, GRIVDataManager::Music(), &GRIVSoundManager::SwitchCurrentMusic);
}

void GRIVPopupSetting::_Switch(Row& row, bool wasOn, void (GRIVSoundManager::*flip)()) {
  // The flip runs before the click effect, so that when sound is being turned on the setting has
  // already changed by the time the effect plays.
  auto& sound = GRIVSoundManager::Instance(engine());
  (sound.*flip)();
  // Heard only when the switch turned on.
  if (!wasOn) sound.PlayEffect(GRIVSoundEnum::BUTTON);
  _ShowRow(row, !wasOn);
}

void GRIVPopupSetting::_ShowRow(Row& row, bool on) {
  if (row.state) row.state->SetText(on ? "ON" : "OFF");
  if (row.on) row.on->SetActive(on);
  if (row.off) row.off->SetActive(!on);
}

}  // namespace orv
