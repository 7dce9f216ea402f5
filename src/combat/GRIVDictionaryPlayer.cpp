/*
 * Holds fixed lookup tables as function-local statics, built on first use and shared by const
 * reference. The level tables have keys 1 to 4 only, and at() throws for another key.
 */
#include "combat/GRIVDictionaryPlayer.h"

namespace orv {

const std::map<int, float>& GRIVDictionaryPlayer::DicSpeeds() {
  static const std::map<int, float> table{{1, 1.8f}, {2, 2.16f}, {3, 2.0f}, {4, 1.95f}};
  return table;
}

const std::map<int, int>& GRIVDictionaryPlayer::DicNumberBullets() {
  static const std::map<int, int> table{{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  return table;
}

const std::map<int, float>& GRIVDictionaryPlayer::DicRateOfFire() {
  static const std::map<int, float> table{{1, 0.0935f}, {2, 0.1155f}, {3, 0.10725f}, {4, 0.1045f}};
  return table;
}

// Level 1, for example: 0.0935 * 1.1 = 0.10285. A change to DicRateOfFire must be repeated here by
// hand.
const std::map<int, float>& GRIVDictionaryPlayer::DicRateOfFireLaser() {
  static const std::map<int, float> table{{1, 0.10285f}, {2, 0.12705f}, {3, 0.117975f}, {4, 0.11495f}};
  return table;
}

const std::map<int, int>& GRIVDictionaryPlayer::DicHP() {
  static const std::map<int, int> table{{1, 1}, {2, 1}, {3, 1}, {4, 2}};
  return table;
}

const std::map<int, int>& GRIVDictionaryPlayer::DicDirection() {
  static const std::map<int, int> table{{0, 0}, {180, 1}, {270, 2}, {90, 3}};
  return table;
}

}  // namespace orv
