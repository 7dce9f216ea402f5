#pragma once

#include <string>

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

// Templates of the pick-ups and of the shield effect. A pick-up is drawn at twice its picture's size, since
// the drop gives it half scale: on the field it covers one block, as a tank does.
struct ItemTemplates {
  // A power-up: its tag names the kind ("ItemBomb" ...).
  static Template PowerUp(std::string tag, Sprite picture);
  static Template Coin(int money, Sprite picture);
  // The shield around the player's tank, made as the tank's child.
  static Template ShieldEffect(SpriteAnimationClip clip);

  // The trigger box of a pick-up, in its own units (half of it on the field).
  static constexpr float kTriggerSize = 1.0f;
};

}  // namespace orv
