/*
 * Turns what the look-ahead sees into a pending direction for the basic drive.
 */
#include "ai/GRIVEnemyAICleanup.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace orv {

void GRIVEnemyAICleanup::_LookFor(std::initializer_list<std::string_view> layers, Vec2 reach) {
  _maskScan = PhysicsWorld::Of(engine()).layers().GetMask(layers);
  _offSizeWall = reach;
}

bool GRIVEnemyAICleanup::_Think() {
  const bool ahead = _IsWall();
  // Decided once per sighting: the choice stands until nothing is ahead, even if _IsNeedMoving
  // changes meanwhile.
  if (_nextDirection == Direction::None && ahead) {
    _nextDirection = _IsNeedMoving() ? Direction::Standing : Direction::ContinueMoving;
  }
  if (_nextDirection != Direction::None && !ahead) _nextDirection = Direction::None;
  return false;
}

}  // namespace orv
