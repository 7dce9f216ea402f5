#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVSoundManager;
class Text;

// The sound and music switches of the settings popup. objectSetting holds the rows "Sound" and "Music"; a
// row has the text "State" ("ON" or "OFF") and the image "Switch" with the on and
// off looks "On" and "Off".
class GRIVPopupSetting : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> objectSetting;

  void SwitchSoundOnAndOff();
  void SwitchMusicOnAndOff();

 protected:
  void Awake() override;

 private:
  struct Row {
    Ref<Text> state;
    Ref<GameObject> on, off;
  };
  static Row _FindRow(const GameObject& popup, std::string_view name);
  void _Switch(Row& row, bool wasOn, void (GRIVSoundManager::*flip)());
  static void _ShowRow(Row& row, bool on);

  Row _sound, _music;
};

}  // namespace orv
