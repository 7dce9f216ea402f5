/*
 * Tints and hides the on-screen controls through references that may be unset, in which case that
 * part is skipped. UpdateControlPauseAndEnd also keeps its value in a flag, which
 * UpdateFireBulletControl consults when the button is released.
 */
#include "combat/GRIVControl.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace orv {

namespace {
void Tint(const Ref<Graphic>& graphic, Color color) {
  if (graphic) graphic->SetColor(color);
}
void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void GRIVControl::UpdateControlPauseAndEnd(bool value) {
  _valueFireBullet = value;
  Show(objectControl, value);
  const Color color = value ? _colorShow : _colorHide;
  Tint(imgControl, color);
  Tint(imgTamControl, color);
  Tint(imgFire, color);
}

void GRIVControl::UpdateFireBulletControl(bool pressed) {
  if (pressed) {
    Tint(imgFire, _colorFireControl);
  } else if (_valueFireBullet) {
    // A release while the controls are unusable must not bring back full opacity.
    Tint(imgFire, _colorShow);
  }
}

// Adds a highlight without clearing the previous one, so a change of direction needs
// HideDirectionControl first.
void GRIVControl::ShowDirectionControl(int index) {
  if (index >= 0 && index < static_cast<int>(_ListImageDirectionControl.size())) {
    Show(_ListImageDirectionControl[static_cast<std::size_t>(index)], true);
  }
}

void GRIVControl::HideDirectionControl() {
  for (const auto& highlight : _ListImageDirectionControl) Show(highlight, false);
}

void GRIVControl::UpdateControlShowResult() {
  Show(objectControl, false);
  if (imgControl) imgControl->gameObject().SetActive(false);
  if (imgFire) imgFire->gameObject().SetActive(false);
}

}  // namespace orv
