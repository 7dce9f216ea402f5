#pragma once

#include "platform/core/Component.h"

namespace orv {

// The power-ups and gold drops of a match, on the scene object named "ItemManager".
//
// The power-ups themselves come with the match-flow work; until then these operations are the entry points the
// rest of the battle calls, and they only log that the effect is not there yet. They are virtual so that tests
// can watch the calls.
class GRIVItemManager : public Component {
 public:
  // Drops a power-up / a coin on the field: each hit on a carrier.
  virtual void CreateItem();
  virtual void CreateGold();
  // Spends a spare tank and brings the player's tank back.
  virtual void UseItemTank(GameObject& tank);
  // Puts the boat on the player's tank.
  virtual void UseItemShip(GameObject& tank);
  // The spawn shield.
  virtual void UseItemShield(GameObject& tank);
  // Brings the helper tank in.
  virtual void UsedItemTankHelper();
};

}  // namespace orv
