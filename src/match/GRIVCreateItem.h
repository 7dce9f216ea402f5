#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

// Keeps the pick-ups of one sort (power-ups) made in this match, so that a new drop can clear the old one.
class GRIVCreateItem : public Component {
 public:
  // Every pick-up made in this match; destroyed ones read as none.
  std::vector<Ref<GameObject>> lsNameItem;
  // The local scale each pick-up gets.
  Vec3 scaleItem{0.5f, 0.5f, 0};
};

}  // namespace orv
