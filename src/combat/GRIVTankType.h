#pragma once

namespace orv {

// The kind of a tank; also decides the kind of its bullets and the pool they return to.
enum class GRIVTankType : int {
  TANK_PLAYER_NORMAL = 0,
  TANK_PLAYER_LASER = 1,
  TANK_HELP = 2,
  TANK_ENEMY_BOT = 3,
  TANK_ENEMY_FORTERSS = 4,
};

}  // namespace orv
