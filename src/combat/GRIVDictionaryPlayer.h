#pragma once

#include <map>

namespace orv {

// Stats of the player's tank and the helper tank by level (1 to 4), and facing angles to direction indices.
class GRIVDictionaryPlayer {
 public:
  static const std::map<int, float>& DicSpeeds();
  static const std::map<int, int>& DicNumberBullets();
  static const std::map<int, float>& DicRateOfFire();
  // The laser skin's bullets fly 1.1 times as fast.
  static const std::map<int, float>& DicRateOfFireLaser();
  static const std::map<int, int>& DicHP();
  // Facing angle in whole degrees -> direction index (0 up, 1 down, 2 right, 3 left).
  static const std::map<int, int>& DicDirection();
};

}  // namespace orv
