#pragma once

namespace orv {

// Tile ids of the battlefield's tile set; a map record stores each cell as the decimal digit of its id.
enum class TILE_DATA : int {
  SNOW = 0,
  FOREST = 1,
  STEEL = 2,
  WATER = 3,
  BRICK_01 = 4,
  BRICK_02 = 5,
  BRICK_03 = 6,
  BRICK_04 = 7,
  BACKGROUND = 8,
  WALL = 9,
};

}  // namespace orv
