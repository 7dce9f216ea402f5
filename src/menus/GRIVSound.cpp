/*
 * Flips the sound setting on a press, logs the press and repaints the button.
 */
#include "menus/GRIVSound.h"

#include "audio/GRIVSoundManager.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

bool GRIVSound::_IsOn() const {
  return GRIVDataManager::Sound();
}

void GRIVSound::SwitchButtonSound() {
  // Read before the switch, since both the logged name and the new picture are the opposite of
  // this value.
  const bool wasOn = GRIVDataManager::Sound();
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton(
      wasOn ? "BUTTON_SOUND_OFF" : "BUTTON_SOUND_ON", "CLICK", 1);
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.SwitchCurrentAudio();
  // Heard only when the sound is now on.
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  _Show(!wasOn);
}

}  // namespace orv
