#include "combat/GRIVTankController.h"

#include "combat/GRIVTankBase.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace orv {

void GRIVTankController::Awake() {
  _DicMoveTank = {{0, false}, {1, false}, {2, false}, {3, false}};
}

void GRIVTankController::_MoveDirectionTank(int index) {
  // A turn drops a step not yet made in the old direction: the tank is put on its new lane first.
  if (!IsMoving(index)) _pendingMove = {};
  for (auto& [direction, moving] : _DicMoveTank) moving = false;
  if (_DicMoveTank.contains(index)) _DicMoveTank[index] = true;
}

void GRIVTankController::FixedUpdate() {
  // The steps of the routines reach the body right before a physics step, from where the tank is then (moves
  // made by code in between count), so that several steps between two physics steps all count.
  if (_pendingBody && (_pendingMove.x != 0 || _pendingMove.y != 0)) {
    _pendingBody->MovePosition(_pendingBody->transform().position().xy() + _pendingMove);
  }
  _pendingMove = {};
}

void GRIVTankController::StopMoveTank() {
  for (auto& [direction, moving] : _DicMoveTank) moving = false;
}

bool GRIVTankController::IsMoving(int index) const {
  const auto it = _DicMoveTank.find(index);
  return it != _DicMoveTank.end() && it->second;
}

GRIVTankManager* GRIVTankController::_Manager() const {
  if (auto* here = GetComponent<GRIVTankManager>()) return here;
  return GRIVGetComponent::Instance(engine()).TankManager();
}

Routine GRIVTankController::MoveTankTop(GameObject& objectTank, int indexTanks, int) {
  return _MoveTank(objectTank, indexTanks, {0, 1});
}
Routine GRIVTankController::MoveTankDown(GameObject& objectTank, int indexTanks, int) {
  return _MoveTank(objectTank, indexTanks, {0, -1});
}
Routine GRIVTankController::MoveTankRight(GameObject& objectTank, int indexTanks, int) {
  return _MoveTank(objectTank, indexTanks, {1, 0});
}
Routine GRIVTankController::MoveTankLeft(GameObject& objectTank, int indexTanks, int) {
  return _MoveTank(objectTank, indexTanks, {-1, 0});
}

Routine GRIVTankController::_MoveTank(Ref<GameObject> tank, int indexTanks, Vec2 axis) {
  const std::uint64_t generation = ++_newestRoutine;
  Ref<Rigidbody2D> body = tank ? tank->GetComponent<Rigidbody2D>() : nullptr;
  Ref<GRIVTankBase> stats = tank ? tank->GetComponent<GRIVTankBase>() : nullptr;
  while (true) {
    if (generation != _newestRoutine) co_return;
    if (!IsMoving(indexTanks) || !body || !stats) break;
    // The joystick restarts the routine every frame a direction is held; the steps keep one 0.03 s beat of
    // game time across those restarts, so the pace is the same at any frame rate.
    const double now = time().time;
    if (now < _nextStep) {
      co_await WaitForSeconds(static_cast<float>(_nextStep - now));
      continue;
    }
    const float speed = stats->Speed();
    GRIVTankManager* manager = _Manager();
    const bool snow = manager && manager->GetTankMoveSnow();
    const float step = (snow ? speed + speed / 100 * kSnowBonusPercent : speed) * kStepPerSpeed;
    if (_pendingBody != body) _pendingMove = {};
    _pendingBody = body;
    _pendingMove += axis * step;
    // A stall longer than a step is not made up for with a burst of steps.
    _nextStep = now - _nextStep < kStepSeconds ? _nextStep + kStepSeconds : now + kStepSeconds;
  }
  if (GRIVTankManager* manager = _Manager()) manager->isMoving = false;
}

}  // namespace orv
