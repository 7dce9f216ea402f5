#pragma once

#include <string_view>

#include "ai/Direction.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Rigidbody2D;

// What the enemy and helper brains share: driving the tank in whole steps along one axis, the directions they
// decided on, and whether the tank moved since it was last asked (for the track animation).
class TankMovement : public Component {
 public:
  float speed = 2;        // world units per second of a step
  bool isMoving = false;  // a step is running
  Ref<Rigidbody2D> rb2d;  // the tank's body

  // Whether the tank moved since the last call; the track animation asks once a frame.
  bool IsMoving();

 protected:
  // One step of `amount` (±1) world units to the right or left / up or down: the tank turns to face it at
  // once, then advances speed × Δt each physics step until the summed advance reaches |amount|. Colliders
  // stop the body; a static body does not move. At most one step runs: starting one ends the one before.
  void MoveHorizontal(float amount);
  void MoveVertical(float amount);
  // Ends the running step where the tank is (it ran into something).
  void StopStep();
  // A tank moves by its steps only: a push from another tank must not leave it sliding. Once a physics step.
  void _KeepNoMomentum();
  // Whether a touched object is of a kind by its tag ("Brick", "Steel", "Wall", "Zone"). The tile grid's
  // solid cells belong to their layer's object, which carries the physics layer of that name instead of the
  // tag.
  static bool IsKind(const GameObject& other, std::string_view tag);

  Direction _currentDirection = Direction::None;  // the direction the tank was last set to
  Direction _nextDirection = Direction::None;  // a role's decision for the next change; None: choose freely
  Vec2 trackVelocity;
  Vec2 lastPos;

 private:
  Routine _Step(float amount, Vec2 axis);
  RoutineHandle _step;
};

}  // namespace orv
