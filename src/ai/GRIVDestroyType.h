#pragma once

namespace orv {

// The role codes of the stage tables.
enum class GRIVDestroyType : int { AICleanUp = 0, AIDestroyHeadQuater = 1, AIDestroyUserTank = 2 };

}  // namespace orv
