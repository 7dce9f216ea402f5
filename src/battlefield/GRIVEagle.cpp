/*
 * Keeps the eagle's state and picture in step; without a renderer, EnumEagle still stores the
 * state.
 */
#include "battlefield/GRIVEagle.h"

#include "platform/render/SpriteRenderer.h"

namespace orv {

void GRIVEagle::EnumEagle(EAGLE state) {
  _enum_Eagle = state;
  UpdateUIEagle(state);
}

void GRIVEagle::UpdateUIEagle(EAGLE state) {
  if (_sprite) _sprite->SetSprite(state == EAGLE::DIE ? _image_Eagle_Die : _image_Eagle_Life);
}

}  // namespace orv
