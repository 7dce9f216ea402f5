#pragma once

#include "combat/GRIVAnimControll.h"
#include "platform/core/Template.h"

namespace orv {

// The tank templates. A tank is a root with its body, a solid box a little smaller than its block (so that it
// fits a lane between walls), its tag, physics layer and tank component; child 0 is its picture with the
// track animation. The player's tank has two more children, hidden: 1 the boat, 2 the shield. An enemy
// flashes while it carries a power-up or gold, and child 1 senses bullets coming at it. The helper tank
// carries its brain; child 1 is its sensor, child 2 the hit box that enemy bullets destroy it by.
struct TankTemplates {
  static constexpr float kColliderSize = 0.58f;
  // The flash look of a carrier's picture, against its normal look (untinted).
  static constexpr Color kCarrierFlash{0.45f, 0.45f, 0.45f, 1};
  // An enemy senses bullets within this square around it; the helper enemies within a lane this long ahead.
  static constexpr float kBulletSense = 1.8f;
  static constexpr float kHelperSight = 4.2f;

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
  static Template Helper(GRIVAnimControll::Look look);
};

}  // namespace orv
