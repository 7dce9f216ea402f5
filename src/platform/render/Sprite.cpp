/*
 * Makes a sprite spanning its entire texture, with a 0 × 0 rectangle for a null one.
 */
#include "platform/render/Sprite.h"

namespace orv {

Sprite Sprite::Whole(TexturePtr texture, std::string name, float pixelsPerUnit) {
  Sprite sprite;
  // The size is read before the pointer is moved from.
  sprite.rect = {0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
  sprite.texture = std::move(texture);
  sprite.name = std::move(name);
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace orv
