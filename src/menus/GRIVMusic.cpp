/*
 * Connects the music switch button to the stored music setting.
 */
#include "menus/GRIVMusic.h"

#include "audio/GRIVSoundManager.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

bool GRIVMusic::_IsOn() const {
  return GRIVDataManager::Music();
}

void GRIVMusic::SwitchButtonMusic() {
  // Read before the flip: the tracking name and the new look both follow from the old state, so on
  // gives "BUTTON_MUSIC_OFF".
  const bool wasOn = GRIVDataManager::Music();
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton(
      wasOn ? "BUTTON_MUSIC_OFF" : "BUTTON_MUSIC_ON", "CLICK", 1);
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.SwitchCurrentMusic();
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  _Show(!wasOn);
}

}  // namespace orv
