#pragma once

#include <array>
#include <map>

namespace orv {

struct GRIVEnumProbability {
  enum class GOLD : int { GOLD_50 = 50, GOLD_100 = 100, GOLD_200 = 200 };
};

// The odds of the three coins a gold carrier drops; they improve in later stages.
class GRIVProbability {
 public:
  using Boundaries = std::array<int, 4>;

  // A draw for campaign level L (the map index + 1): 1 to 70, and any L below 1 or above 210, give 50 / 100 /
  // 200 gold with 60% / 30% / 10%; 71 to 140 with 55% / 30% / 15%; 141 to 210 with 45% / 35% / 20%.
  static GRIVEnumProbability::GOLD GoldProbability(int level);
  // The coin a draw r of 1 to 100 gives at level L.
  static GRIVEnumProbability::GOLD GoldForDraw(int level, int r);
  // The boundary table used for a level.
  static const Boundaries& RatioFor(int level);

  static const std::map<int, GRIVEnumProbability::GOLD>& _DicProGold();
  static constexpr Boundaries _DicRatioStage_1_2{1, 60, 90, 100};
  static constexpr Boundaries _DicRatioStage_3_4{1, 55, 85, 100};
  static constexpr Boundaries _DicRatioStage_5_6{1, 45, 80, 100};
};

}  // namespace orv
