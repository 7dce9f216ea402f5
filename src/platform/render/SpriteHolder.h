#pragma once

#include "platform/render/Sprite.h"

namespace orv {

// Anything that shows a sprite (sprite renderers, UI images): what frame animations change.
class SpriteHolder {
 public:
  virtual ~SpriteHolder() = default;
  virtual const Sprite& sprite() const = 0;
  virtual void SetSprite(Sprite sprite) = 0;
};

}  // namespace orv
