#pragma once

#include <map>

#include "platform/core/Vector.h"

namespace orv {

// Stats of enemy tanks by level: 1 "BASIC_TANK", 2 "FAST_TANK", 3 "POWER_TANK", 4 "ARMOR_TANK".
class GRIVDictionaryEnemy {
 public:
  static const std::map<int, float>& DicSpeeds();
  static const std::map<int, int>& DicNumberBullets();
  static const std::map<int, float>& DicRateOfFire();
  static const std::map<int, int>& DicHP();
  // Facing angle in whole degrees -> unit direction.
  static const std::map<int, Vec2>& DicVector2();
};

}  // namespace orv
