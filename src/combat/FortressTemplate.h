#pragma once

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace orv {

// The enemy fortress: a block that stops tanks, tag and layer "EnemyForterss", with its tank component and
// hit handling, four hit-point pips along its bottom and one gun barrel on top.
struct FortressTemplate {
  struct Looks {
    Sprite base;
    Sprite barrel;
    Sprite pip;
  };

  static Template Make(Looks looks);

  static constexpr float kPipSpacing = 0.09f;
  static constexpr float kPipsY = -0.21f;
};

}  // namespace orv
