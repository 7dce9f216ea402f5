#pragma once

#include <map>

#include "ai/GRIVDestroyType.h"

namespace orv {

// Which enemies of a map get a role, by stage: later stages send more role tanks.
class GRIVDictionaryAI {
 public:
  // Stage index 0 to 11 -> stage number 1 to 12.
  static const std::map<int, int>& DicStageGame();
  // Stage number -> (order number of the enemy in its match, from 0 -> role); a missing order number means
  // the plain role.
  static const std::map<int, std::map<int, GRIVDestroyType>>& DicClassicTank();
};

}  // namespace orv
