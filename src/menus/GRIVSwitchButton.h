#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Image;

// Base of the sound and music switch buttons: an image showing the on or off picture of a switch of the
// profile.
class GRIVSwitchButton : public Component {
 public:
  // Set when the scene is built.
  Sprite _spriteOn;
  Sprite _spriteOff;
  Ref<Image> _image;

 protected:
  void OnEnable() override { _Show(_IsOn()); }
  virtual bool _IsOn() const = 0;
  void _Show(bool on);
};

}  // namespace orv
