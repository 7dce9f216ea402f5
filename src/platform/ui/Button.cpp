/*
 * Turns pointer, key and pad input into press, release and click events, and tints the button's
 * graphics by state. Presses are counted, so several sources can hold the button at once: the
 * first raises onPress and the last to let go raises onRelease.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace orv {

void Button::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Drops a held press without raising onRelease; the Release that follows later finds pressed_
  // false and does nothing.
  if (!on) {
    pressed_ = false;
    pressCount_ = 0;
  }
  ApplyTint();
}

void Button::SetHovered(bool on) {
  if (hovered_ == on) return;
  hovered_ = on;
  ApplyTint();
}

void Button::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  pressCount_ = 0;
}

void Button::ApplyTint() {
  const Color tint = !interactable_ ? colors.disabled
                     : pressed_     ? colors.pressed
                     : hovered_     ? colors.hovered
                                    : colors.normal;
  if (targetGraphic) {
    targetGraphic->SetStateTint(tint);
    return;
  }
  // The face and the label or icon on it; a button inside this one tints its own.
  for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) {
    const GameObject* owner = &graphic->gameObject();
    while (owner != &gameObject() && !owner->GetComponent<Button>()) owner = owner->parent();
    if (owner == &gameObject()) graphic->SetStateTint(tint);
  }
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
  // With a pointer and a key both down, the first release takes the count from 2 to 1 and stops
  // here.
  if (!pressed_ || --pressCount_ > 0) return;
  pressCount_ = 0;
  pressed_ = false;
  ApplyTint();
  onRelease.Invoke();
  // Checked again because an onRelease listener may have disabled the button.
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
