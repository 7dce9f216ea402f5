/*
 * Turns the joystick's push into move and stop calls on the tank manager, once per frame, and does
 * nothing while either reference is unset.
 */
#include "combat/GRIVJoyStick.h"

#include "combat/TankDirection.h"
#include "match/GRIVTankManager.h"
#include "platform/input/Joystick.h"

namespace orv {

void GRIVJoyStick::Update() {
  if (!variableJoystick || !tankManager) return;
  // One reading of the push: each reading looks the keys up again.
  const Vec2 push = variableJoystick->Direction();
  const float horizontal = push.x;
  const float vertical = push.y;
  const bool held = variableJoystick->isHeld();
  // Horizontal is tested first, so a push of (0.1, 0.9) drives right.
  if (horizontal != 0 && held) {
    tankManager->StartMoveTank(IndexOf(horizontal > 0 ? TankDirection::Right : TankDirection::Left));
  } else if (vertical != 0 && held) {
    tankManager->StartMoveTank(IndexOf(vertical > 0 ? TankDirection::Up : TankDirection::Down));
  }
  // A held stick with zero push reaches neither call, so the last command stands.
  if (!held) tankManager->StopMoveTank();
}

}  // namespace orv
