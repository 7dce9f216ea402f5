/*
 * Puts the on or off picture on the image, if set.
 */
#include "menus/GRIVSwitchButton.h"

#include "platform/ui/Image.h"

namespace orv {

void GRIVSwitchButton::_Show(bool on) {
  if (_image) _image->SetSprite(on ? _spriteOn : _spriteOff);
}

}  // namespace orv
