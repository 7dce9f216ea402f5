#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class SpriteRenderer;

// The hits of an enemy fortress: bullets of the player's side take its hit points, shown as pips; at 0 it
// explodes for 400 points.
class GRIVTriggerEnemyForterss : public Component {
 public:
  // Set when the scene is built: one pip per hit point.
  std::vector<Ref<SpriteRenderer>> _arrayHp;

  void OnTriggerEnter2D(Collider2D& other) override;
  // Greys the pips from position `hp` on.
  void _ControllShowHP(int hp);

  static constexpr int kPoints = 400;
  static constexpr Color kLostPip{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace orv
