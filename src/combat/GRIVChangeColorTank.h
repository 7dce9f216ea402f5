#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class SpriteRenderer;

// The flashing of an enemy that carries a power-up or gold: its picture alternates between two looks (tints
// of the picture) every 0.25 s until the tank is set up again as one that carries nothing.
class GRIVChangeColorTank : public Component {
 public:
  // Set when the scene is built: 0 the flash look, 1 the normal look.
  std::array<Color, 2> lsObjectMaterial{Color::White(), Color::White()};
  // Ends the flashing at its next turn.
  bool _CheckFlag = false;

  // Shows one of the two looks on the tank's picture.
  void ShowMaterial(int index);
  // The flashing; the tank manager runs it.
  Routine ChangeColor();

  static constexpr float kFlashSeconds = 0.25f;

  // The flashing routine of this tank's current life, so that a new life's flashing replaces it.
  RoutineHandle _flashing;

 private:
  SpriteRenderer* _Picture() const;
};

}  // namespace orv
