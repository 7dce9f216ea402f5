#pragma once

namespace orv {

// The colour of a tank picture.
enum class INDEX_TANK : int { TANK_PLAYER = 0, TANK_GREY = 1, TANK_GREEN = 2, TANK_RED = 3 };

// The player's tank skin, bought in the shop.
enum class SKIN_TANK : int { TANK_DEFAULT = 0, TANK_LASER = 1 };

// The battle's background theme, bought in the shop.
enum class BG_TANK : int { BG_DEFAULT = 0, BG_GRASS = 1, BG_BROW = 2, BG_PURPLE = 3 };

}  // namespace orv
