#pragma once

#include <initializer_list>
#include <string_view>

#include "ai/GRIVEnemyAINormal.h"

namespace orv {

// Clears a path: keeps heading for bricks up to 3 units ahead and shoots through them. Its decision rule is
// the one every targeting role shares; the subclasses change only what they look for and how far.
class GRIVEnemyAICleanup : public GRIVEnemyAINormal {
 protected:
  void Awake() override { _LookFor({"Brick"}, {3, 3}); }
  // While a target is ahead the tank keeps its heading (or stands right in front of it) at its next decision;
  // once nothing is ahead it chooses freely again.
  bool _Think() override;
  // Replaces what the look-ahead sees and how far.
  void _LookFor(std::initializer_list<std::string_view> layers, Vec2 reach);
};

}  // namespace orv
