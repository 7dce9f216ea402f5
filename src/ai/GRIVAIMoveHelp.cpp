/*
 * Drives a tank in random straight steps by keeping one heading in h and v, of which at most one
 * is non-zero. Start and the two named callbacks end in _Decide, which probes the free ways, picks
 * one, remembers it in moves and books the next decision. FixedUpdate turns the heading into
 * steps, and a collision forces an early decision.
 */
#include "ai/GRIVAIMoveHelp.h"

#include "ai/GRIVAIScanMaterial.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace orv {

namespace {

Vec2 WayOf(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return {0, 1};
    case Direction::Down:
      return {0, -1};
    case Direction::Right:
      return {1, 0};
    case Direction::Left:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

}  // namespace

GRIVAIMoveHelp::GRIVAIMoveHelp() {
  Invokable(kRandomDirection, &GRIVAIMoveHelp::RandomDirection);
  Invokable(kMoveDirectionNone, &GRIVAIMoveHelp::MoveDirectionNone);
}

void GRIVAIMoveHelp::Start() {
  speed = Speed;
  rb2d = GetComponent<Rigidbody2D>();
  lastPos = transform().position().xy();
  // Adds to the scene's own mask, and must precede the first decision, which casts against it.
  blockingLayer |=
      PhysicsWorld::Of(engine()).layers().GetMask({"River", "Boundary", "Steel", "Brick", "Wall", "Zone"});
  RandomDirection();
}

// Without a sensor the tank never holds still.
bool GRIVAIMoveHelp::_HoldsStill() const {
  return ScanTank && ScanTank->IsBot();
}

// Holding still only stops new steps from starting here; the decision timer runs on, so the
// heading may have changed when the tank moves again.
void GRIVAIMoveHelp::FixedUpdate() {
  _KeepNoMomentum();
  if (_HoldsStill()) return;
  if (v != 0 && !isMoving) {
    MoveVertical(v);
  } else if (h != 0 && !isMoving) {
    MoveHorizontal(h);
  }
}

std::vector<Direction> GRIVAIMoveHelp::GetRandomDirection(LayerMask mask, float range) const {
  PhysicsWorld& physics = PhysicsWorld::Of(engine());
  const Vec2 centre = transform().position().xy();
  std::vector<Direction> free;
  for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
    const Vec2 way = WayOf(direction);
    // Swapping the components gives a sideways offset: for Up (0, 1) it is (0.25, 0). The side
    // lines are always one unit long, whatever the range.
    const Vec2 side{way.y * kSideOffset, way.x * kSideOffset};
    const bool blocked = physics.Linecast(centre, centre + way * range, mask) ||
                         physics.Linecast(centre - side, centre - side + way, mask) ||
                         physics.Linecast(centre + side, centre + side + way, mask);
    if (!blocked) free.push_back(direction);
  }
  return free;
}

Direction GRIVAIMoveHelp::GetQueueDirection() {
  if (moves.size() < 3) return Direction::None;
  const Direction oldest = moves[0];
  // Removes the first entries while more than two remain after them; with three entries, exactly the first.
  for (std::size_t i = 0; i + 2 < moves.size(); ++i)
    moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
  return oldest;
}

void GRIVAIMoveHelp::SetQueueDirection(Direction direction) {
  moves.push_back(direction);
}

// With no free way it draws from defaut, which must therefore not be empty; the drawn index relies
// on Range excluding its upper bound.
Direction GRIVAIMoveHelp::_Pick(const std::vector<Direction>& free) const {
  const auto& from = free.empty() ? defaut : free;
  return from[static_cast<std::size_t>(Random::Range(0, static_cast<int>(from.size())))];
}

void GRIVAIMoveHelp::RandomDirection() {
  _Decide();
}

void GRIVAIMoveHelp::MoveDirectionNone() {
  _Decide();
}

void GRIVAIMoveHelp::_Decide() {
  h = v = 0;
  // Cancelling both names keeps a single decision pending when a collision comes before the timer.
  CancelInvoke(kRandomDirection);
  CancelInvoke(kMoveDirectionNone);
  const std::vector<Direction> free = GetRandomDirection(blockingLayer, 1);
  const Direction old = GetQueueDirection();
  Direction pick = _Pick(free);
  // If Up is the only free way and also the old decision, both draws give Up and the last draw
  // takes any of the four, blocked or not, possibly Up again.
  if (old != Direction::None && pick == old) {
    pick = _Pick(free);
    if (pick == old)
      pick = defaut[static_cast<std::size_t>(Random::Range(0, static_cast<int>(defaut.size())))];
  }
  SetQueueDirection(pick);
  vector2 = WayOf(pick);
  h = vector2.x;
  v = vector2.y;
  Invoke(kRandomDirection, kDecisionSeconds);
}

void GRIVAIMoveHelp::OnCollisionEnter2D(Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  if (IsKind(other, "Wall") || IsKind(other, "Steel") || (IsKind(other, "Zone") && !_HoldsStill())) {
    // It turns at once rather than push on against the wall until its step would have ended.
    StopStep();
    MoveDirectionNone();
  }
}

}  // namespace orv
