#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace orv {

void Button::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) {
    pressed_ = false;
    pressCount_ = 0;
  }
  ApplyTint();
}

void Button::OnDisable() {
  pressed_ = false;
  pressCount_ = 0;
}

void Button::ApplyTint() {
  Graphic* graphic = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
  if (!graphic) return;
  graphic->SetStateTint(!interactable_ ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

void Button::Press() {
  if (!usable()) return;
  ++pressCount_;
  if (pressed_) return;
  pressed_ = true;
  ApplyTint();
  onPress.Invoke();
}

void Button::Release(bool click) {
  if (!pressed_ || --pressCount_ > 0) return;
  pressCount_ = 0;
  pressed_ = false;
  ApplyTint();
  onRelease.Invoke();
  if (click && usable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
  Press();
}
void Button::OnPointerUp(PointerEventData&) {
  Release(false);
}
void Button::OnPointerClick(PointerEventData&) {
  if (usable()) onClick.Invoke();
}

}  // namespace orv
