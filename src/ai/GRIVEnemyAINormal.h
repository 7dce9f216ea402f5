#pragma once

#include "ai/GRIVEnemyAI.h"

namespace orv {

// The plain role: wanders and fires, with no target of its own.
class GRIVEnemyAINormal : public GRIVEnemyAI {};

}  // namespace orv
