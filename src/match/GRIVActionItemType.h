#pragma once

#include <string_view>

namespace orv {

// The effects of power-ups and bought items.
enum class GRIVActionItemType : int {
  ITEM_BOMB = 0,
  ITEM_CLOCK = 1,
  ITEM_GUN = 2,
  ITEM_SHIELD = 3,
  ITEM_SHOVEL = 4,
  ITEM_STAR = 5,
  ITEM_TANK = 6,
  ITEM_SHIP = 7,
  ITEM_HELPER = 8,
  NONE = 9,
};

// The tags of the eight power-up pick-ups, by kind 0 to 7.
inline constexpr std::string_view kItemTags[] = {"ItemBomb",   "ItemClock", "ItemGun",  "ItemShield",
                                                 "ItemShovel", "ItemStar",  "ItemTank", "ItemShip"};

}  // namespace orv
