#pragma once

#include "combat/GRIVAnimControll.h"
#include "platform/core/Template.h"

namespace orv {

// The tank templates. A tank is a root with its body, a solid box a little smaller than its block (so that it
// fits a lane between walls), its tag, physics layer and tank component; child 0 is its picture with the track
// animation. The player's tank has two more children, hidden: 1 the boat, 2 the shield.
struct TankTemplates {
  static constexpr float kColliderSize = 0.58f;

  struct PlayerLooks {
    GRIVAnimControll::Look levels[4];  // the player's yellow tank, levels 1 to 4
    SpriteAnimationClip boat;
    SpriteAnimationClip shield;
  };
  struct EnemyLooks {
    GRIVAnimControll::Look basic, basicRed, fast, fastRed, power, powerRed, armour, armourRed;
  };

  static Template Player(PlayerLooks looks);
  static Template Enemy(EnemyLooks looks);
};

}  // namespace orv
