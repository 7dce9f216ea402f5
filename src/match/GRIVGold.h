#pragma once

#include "platform/core/Component.h"

namespace orv {

// The amount of gold a coin pick-up gives.
class GRIVGold : public Component {
 public:
  int _money = 50;
};

}  // namespace orv
