#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVSoundManager;

// The sound and music switches of the settings popup. In objectSetting, child 1 is the sound row and child 2
// the music row; in a row, child 1 is the text ("ON" or "OFF") and child 2 an image whose children 0 and 1
// are the on and off looks.
class GRIVPopupSetting : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> objectSetting;

  void SwitchSoundOnAndOff();
  void SwitchMusicOnAndOff();

 protected:
  void Awake() override;

 private:
  void _Switch(int row, bool wasOn, void (GRIVSoundManager::*flip)());
  void _ShowRow(int row, bool on);
};

}  // namespace orv
