#include "menus/GRIVPopupSetting.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
constexpr int kSoundRow = 1;
constexpr int kMusicRow = 2;
}  // namespace

void GRIVPopupSetting::Awake() {
  _ShowRow(kSoundRow, GRIVDataManager::Sound());
  _ShowRow(kMusicRow, GRIVDataManager::Music());
}

void GRIVPopupSetting::SwitchSoundOnAndOff() {
  _Switch(kSoundRow, GRIVDataManager::Sound(), &GRIVSoundManager::SwitchCurrentAudio);
}

void GRIVPopupSetting::SwitchMusicOnAndOff() {
  _Switch(kMusicRow, GRIVDataManager::Music(), &GRIVSoundManager::SwitchCurrentMusic);
}

void GRIVPopupSetting::_Switch(int row, bool wasOn, void (GRIVSoundManager::*flip)()) {
  auto& sound = GRIVSoundManager::Instance(engine());
  (sound.*flip)();
  // Heard only when the switch turned on.
  if (!wasOn) sound.PlayEffect(GRIVSoundEnum::BUTTON);
  _ShowRow(row, !wasOn);
}

void GRIVPopupSetting::_ShowRow(int row, bool on) {
  if (!objectSetting || objectSetting->childCount() <= static_cast<std::size_t>(row)) return;
  GameObject& line = objectSetting->GetChild(static_cast<std::size_t>(row));
  if (line.childCount() < 3) return;
  if (auto* text = line.GetChild(1).GetComponent<Text>()) text->SetText(on ? "ON" : "OFF");
  GameObject& look = line.GetChild(2);
  if (look.childCount() >= 2) {
    look.GetChild(0).SetActive(on);
    look.GetChild(1).SetActive(!on);
  }
}

}  // namespace orv
