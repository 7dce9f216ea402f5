#include "menus/GRIVMusic.h"

#include "menus/GRIVSoundManager.h"
#include "profile/GRIVDataManager.h"

namespace orv {

bool GRIVMusic::_IsOn() const { return GRIVDataManager::Music(); }

void GRIVMusic::SwitchButtonMusic() {
  const bool wasOn = GRIVDataManager::Music();
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.SwitchCurrentMusic();
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  _Show(!wasOn);
}

}  // namespace orv
