#pragma once

#include <array>

#include "platform/core/Component.h"

namespace orv {

// On every steel cell: a strong enough player bullet removes a strip of the cell's block.
class GRIVTriggerSteel : public Component {
 public:
  // Damage from which a bullet breaks steel (level-4 player bullets).
  static constexpr float kDamageBreaksSteel = 2;

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  std::array<bool, 4> destroyedSteel{};
};

}  // namespace orv
