#pragma once

#include "platform/core/Component.h"

namespace orv {

// A gold coin pick-up: when the player's tank drives onto it, its gold goes to the player's purse.
class GRIVTriggerGold : public Component {
 public:
  bool _isGold = false;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace orv
