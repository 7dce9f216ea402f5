/*
 * Holds fixed lookup tables as function-local statics, built on the first call and returned by
 * const reference, so callers share one copy.
 */
#include "combat/GRIVDictionaryEnemy.h"

namespace orv {

const std::map<int, float>& GRIVDictionaryEnemy::DicSpeeds() {
  static const std::map<int, float> table{{1, 1.595f}, {2, 2.365f}, {3, 1.815f}, {4, 1.76f}};
  return table;
}

const std::map<int, int>& GRIVDictionaryEnemy::DicNumberBullets() {
  static const std::map<int, int> table{{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  return table;
}

const std::map<int, float>& GRIVDictionaryEnemy::DicRateOfFire() {
  static const std::map<int, float> table{{1, 0.07f}, {2, 0.1f}, {3, 0.09f}, {4, 0.085f}};
  return table;
}

const std::map<int, int>& GRIVDictionaryEnemy::DicHP() {
  static const std::map<int, int> table{{1, 1}, {2, 1}, {3, 1}, {4, 3}};
  return table;
}

// Angles grow counter-clockwise from up, so 90 is left and 270 is right. Keys match exactly: 360
// or -90 has no entry.
const std::map<int, Vec2>& GRIVDictionaryEnemy::DicVector2() {
  static const std::map<int, Vec2> table{{0, {0, 1}}, {180, {0, -1}}, {270, {1, 0}}, {90, {-1, 0}}};
  return table;
}

}  // namespace orv
