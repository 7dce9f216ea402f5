#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Graphic;

// Shows the state of the on-screen controls: the joystick and its centre, the fire button, and one highlight
// per direction.
class GRIVControl : public Component {
 public:
  // Set when the scene is built.
  Ref<Graphic> imgControl;
  Ref<Graphic> imgTamControl;
  Ref<GameObject> objectControl;
  Ref<Graphic> imgFire;
  std::vector<Ref<GameObject>> _ListImageDirectionControl;  // up, down, right, left

  Color _colorShow = Color::Bytes(255, 255, 255, 255);
  Color _colorHide = Color::Bytes(255, 255, 255, 50);
  Color _colorFireControl = Color::Bytes(255, 255, 255, 128);

  // Usable (true) or not: paused, offering one more chance, ended.
  void UpdateControlPauseAndEnd(bool value);
  void UpdateFireBulletControl(bool pressed);
  void ShowDirectionControl(int index);
  void HideDirectionControl();
  // Hides the joystick and the fire button for the result screen.
  void UpdateControlShowResult();

  bool ValueFireBullet() const { return _valueFireBullet; }

 private:
  bool _valueFireBullet = true;
};

}  // namespace orv
