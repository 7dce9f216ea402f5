/*
 * Turns a random draw into one of three coins. The level picks a boundary table, the draw picks an
 * interval in it, and the interval's index picks the coin.
 */
#include "match/GRIVProbability.h"

#include "platform/core/Random.h"

namespace orv {

const std::map<int, GRIVEnumProbability::GOLD>& GRIVProbability::_DicProGold() {
  static const std::map<int, GRIVEnumProbability::GOLD> table{{0, GRIVEnumProbability::GOLD::GOLD_50},
                                                              {1, GRIVEnumProbability::GOLD::GOLD_100},
                                                              {2, GRIVEnumProbability::GOLD::GOLD_200}};
  return table;
}

const GRIVProbability::Boundaries& GRIVProbability::RatioFor(int level) {
  if (level >= 71 && level <= 140) return _DicRatioStage_3_4;
  if (level >= 141 && level <= 210) return _DicRatioStage_5_6;
  return _DicRatioStage_1_2;
}

GRIVEnumProbability::GOLD GRIVProbability::GoldProbability(int level) {
  return GoldForDraw(level, Random::Range(1, 101));
}

GRIVEnumProbability::GOLD GRIVProbability::GoldForDraw(int level, int r) {
  const Boundaries& bounds = RatioFor(level);
  // Pairs (b0, b1), (b1, b2), (b2, b3), both ends inclusive; the first that holds r wins.
  int index = 0;
  for (int k = 0; k + 1 < static_cast<int>(bounds.size()); ++k) {
    // Neighbouring intervals share a boundary, so their order matters: with 1, 60, 90, 100 a draw
    // of 60 gives 50 gold and 61 gives 100. A draw outside the table keeps index 0.
    if (r >= bounds[static_cast<std::size_t>(k)] && r <= bounds[static_cast<std::size_t>(k) + 1]) {
      index = k;
      break;
    }
  }
  return _DicProGold().at(index);
}

}  // namespace orv
