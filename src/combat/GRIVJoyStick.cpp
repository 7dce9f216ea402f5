#include "combat/GRIVJoyStick.h"

#include "match/GRIVTankManager.h"
#include "platform/input/Joystick.h"

namespace orv {

void GRIVJoyStick::Update() {
  if (!variableJoystick || !tankManager) return;
  const float horizontal = variableJoystick->Horizontal();
  const float vertical = variableJoystick->Vertical();
  const bool held = variableJoystick->isHeld();
  if (horizontal != 0 && held) {
    tankManager->StartMoveTank(horizontal > 0 ? 2 : 3);
  } else if (vertical != 0 && held) {
    tankManager->StartMoveTank(vertical > 0 ? 0 : 1);
  }
  if (!held) tankManager->StopMoveTank();
}

}  // namespace orv
