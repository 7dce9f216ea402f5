#pragma once

#include <string>

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

// Templates of the battle's short-lived pictures and of its bullets.
struct BattleEffects {
  // A picture that plays its animation once where it is made (hit effect, tank explosion, spawn flash);
  // whoever makes it destroys it.
  static Template Effect(std::string name, SpriteAnimationClip clip);
  // A bullet: a dynamic body moved by its flight tween, a trigger box, its tag and GRIVBullet.
  static Template Bullet(std::string tag, Sprite picture);

  static constexpr float kBulletWidth = 0.1f;
  static constexpr float kBulletLength = 0.15f;
};

}  // namespace orv
