/*
 * Moves a tank by coroutine: a turn sets the rotation at once, then _Step advances the body on
 * each physics step while isMoving is true. The move methods replace a running step, and StopStep
 * ends one early.
 */
#include "ai/TankMovement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

bool TankMovement::IsMoving() {
  const Vec2 at = transform().position().xy();
  trackVelocity = (at - lastPos) * 50;
  lastPos = at;
  // Comparing squares avoids a root. The threshold is a speed of 1e-5, or 2e-7 units between
  // calls.
  return trackVelocity.x * trackVelocity.x + trackVelocity.y * trackVelocity.y >= 1e-10f;
}

void TankMovement::MoveHorizontal(float amount) {
  transform().SetEulerZ(amount * -90);
  if (_step) StopRoutine(_step);
  _step = StartRoutine(_Step(amount, {1, 0}));
}

void TankMovement::MoveVertical(float amount) {
  // Up gives 0 degrees and down gives -180.
  transform().SetEulerZ(amount < 0 ? amount * 180 : 0);
  if (_step) StopRoutine(_step);
  _step = StartRoutine(_Step(amount, {0, 1}));
}

void TankMovement::StopStep() {
  if (_step) StopRoutine(_step);
  // A stopped routine never reaches its own last line, so the flag has to be cleared here.
  isMoving = false;
}

void TankMovement::_KeepNoMomentum() {
  if (rb2d && rb2d->bodyType() == RigidbodyType2D::Dynamic) rb2d->SetVelocity({0, 0});
}

bool TankMovement::IsKind(const GameObject& other, std::string_view tag) {
  if (other.CompareTag(tag)) return true;
  return other.GetComponent<Tilemap>() &&
         PhysicsWorld::Of(other.engine()).layers().LayerToName(other.layer()) == tag;
}

Routine TankMovement::_Step(float amount, Vec2 axis) {
  isMoving = true;
  const Vec3 at = transform().position();
  transform().SetPosition({at.x, at.y, 0});
  float progress = 0;
  while (progress < std::abs(amount)) {
    const float advance = speed * time().fixedDeltaTime;
    // At speed 2 and a physics step of 0.02 s the advance is 0.04, so one unit takes about 25
    // steps. Progress counts even when the body is blocked, so the step still ends.
    progress = std::clamp(progress + advance, 0.0f, 1.0f);
    // From the transform, which holds any move made by code since the last physics step (a lane snap).
    if (rb2d && rb2d->bodyType() != RigidbodyType2D::Static) {
      rb2d->MovePosition(transform().position().xy() + axis * (advance * amount));
    }
    co_await NextFixedStep();
  }
  isMoving = false;
}

}  // namespace orv
