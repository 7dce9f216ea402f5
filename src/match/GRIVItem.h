#pragma once

#include "platform/core/Component.h"

namespace orv {

// The power-up state of the player's tank: what it carries and what is running on it. The tank manager adds
// it when the tank is made; the power-ups change it, the hit handling and the match controller read it.
class GRIVItem : public Component {
 public:
  int itemBomb = 0;       // bombs taken in this life
  int itemTank = 0;       // spare tanks of this match
  float itemClock = 0;    // clocks running; while above 0 new enemies get no brain
  bool itemGun = false;   // a gun is being applied
  float itemShield = 0;   // shields running or queued; while above 0 the tank cannot be destroyed
  float itemShovel = 0;   // shovel bookkeeping
  int itemStar = 0;       // stars taken while at level 4
  bool itemShip = false;  // the tank carries the boat
};

}  // namespace orv
