/*
 * Composes art names from colour and level: "grey" at 2 gives the picture "tank_grey_2_up_0" and
 * the clip "tank_grey_2_up".
 */
#include "match/BattleAssets.h"

#include <string>

namespace orv {

Sprite BattleAssets::tankPicture(std::string_view colour, int level) const {
  return sprite("tank_" + std::string(colour) + "_" + std::to_string(level) + "_up_0");
}

SpriteAnimationClip BattleAssets::tankTrack(std::string_view colour, int level) const {
  return clip("tank_" + std::string(colour) + "_" + std::to_string(level) + "_up");
}

}  // namespace orv
