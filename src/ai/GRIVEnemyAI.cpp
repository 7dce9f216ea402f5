/*
 * Runs the role's decision before the basic drive, which a true result skips.
 */
#include "ai/GRIVEnemyAI.h"

namespace orv {

void GRIVEnemyAI::FixedUpdate() {
  if (!_Think()) _BasicThink();
}

}  // namespace orv
