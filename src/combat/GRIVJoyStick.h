#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVTankManager;
class Joystick;

// Reads the on-screen joystick each frame (on desktop the keys and the controller's stick drive the same
// values) and asks the tank manager to drive the player's tank one of four ways, or to stop. A push that is
// not exactly vertical moves the tank sideways.
class GRIVJoyStick : public Component {
 public:
  // Set when the scene is built.
  Ref<Joystick> variableJoystick;
  Ref<GRIVTankManager> tankManager;

 protected:
  void Update() override;
};

}  // namespace orv
