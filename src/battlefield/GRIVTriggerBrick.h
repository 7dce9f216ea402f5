#pragma once

#include <array>

#include "platform/core/Component.h"

namespace orv {

// On every brick piece: when a bullet enters, works out which strip of the piece's block the hit removes and
// hands the block's new values to tile damage.
class GRIVTriggerBrick : public Component {
 public:
  // The piece reacts to hits only while this is true (bullets set it too when they touch the piece).
  bool _isDestroy = true;

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  std::array<bool, 16> destroyedBrick{};
};

}  // namespace orv
