#pragma once

namespace orv {

// The game's sound effects.
enum class GRIVSoundEnum : int {
  BUTTON = 0,
  START_GAME = 1,
  GAME_OVER = 2,
  GIVE_ITEM = 3,
  FIRE_TANK_3_4 = 4,
  EFFECT_TANK_NORMAL = 5,
  EFFECT_TANK_ITEM = 6,
  EFFECT_FIRE_BULLET = 7,
  ENGINE_NOISE_TANK = 8,
  SUMMARIZING_POINT = 9,
};

// The background music pieces.
enum class GRIVMusicEnum : int { MAINMENU = 0, GAMEPLAY_01 = 1, GAMEPLAY_02 = 2 };

}  // namespace orv
