#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

// The stars of a list button: one object each for one, two and three stars, at most one shown.
class GRIVStarButtonLevels : public Component {
 public:
  enum class StarLevels { Unknown = 0, OneStar = 1, TwoStar = 2, ThreeStar = 3 };

  // Set when the scene is built.
  Ref<GameObject> _objOneStar;
  Ref<GameObject> _objTwoStar;
  Ref<GameObject> _objThreeStar;

  // Hides all three, then shows the one for 1, 2 or 3 stars.
  void ShowStars(int stars);
};

}  // namespace orv
