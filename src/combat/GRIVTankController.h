#pragma once

#include <cstdint>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVTankManager;
class Rigidbody2D;

// Drives the player's tank: while a direction is held, a movement routine pushes the tank's body forward a
// small step every 0.03 s (30 % further on snow): 2.4 units a second at level 1. At most one flag is set; a
// routine ends at its next step once its direction's flag is cleared or a newer routine has started.
class GRIVTankController : public Component {
 public:
  static constexpr float kStepSeconds = 0.03f;
  static constexpr float kStepPerSpeed = 0.04f;
  static constexpr float kSnowBonusPercent = 30;

  void StartMoveTank(int index) { _MoveDirectionTank(index); }
  void _MoveDirectionTank(int index);
  void StopMoveTank();
  bool IsMoving(int index) const;

  // The movement routines for directions 0 up, 1 down, 2 right, 3 left; `indexTanks` is the direction whose
  // flag the routine watches.
  Routine MoveTankTop(GameObject& objectTank, int indexTanks, int indexMoveTanks);
  Routine MoveTankDown(GameObject& objectTank, int indexTanks, int indexMoveTanks);
  Routine MoveTankRight(GameObject& objectTank, int indexTanks, int indexMoveTanks);
  Routine MoveTankLeft(GameObject& objectTank, int indexTanks, int indexMoveTanks);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  Routine _MoveTank(Ref<GameObject> tank, int indexTanks, Vec2 axis);
  GRIVTankManager* _Manager() const;

  std::map<int, bool> _DicMoveTank;
  std::uint64_t _newestRoutine = 0;
  double _nextStep = 0;  // game time of the next step
  // Steps taken since the last physics step, for this body.
  Ref<Rigidbody2D> _pendingBody;
  Vec2 _pendingMove;
};

}  // namespace orv
