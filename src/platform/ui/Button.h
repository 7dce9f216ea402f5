#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace orv {

// Tints a button's graphics take in each state (multiplied with each graphic's own colour): its face and what
// it shows (label, icon), so that a disabled button is greyed out whole.
struct ButtonColors {
  Color normal = Color::White();
  Color pressed = Color::Bytes(200, 200, 200);
  Color hovered = Color::Bytes(255, 246, 200);
  Color disabled = Color::Bytes(150, 150, 150, 150);
};

// A pressable UI element. A press on it (pointer down) raises onPress, lifting the pointer raises onRelease,
// and lifting it over the button raises onClick. A button that is not interactable raises nothing but still
// takes the pointer, so nothing below it is pressed either.
class Button : public Component, public PointerHandler {
 public:
  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;

  // The graphic tinted by state; none: the Graphic on the button's own object.
  Ref<Graphic> targetGraphic;
  ButtonColors colors;
  // Whether the focus of keys and pad stops on it; off for buttons that only repeat what moving the focus
  // does already (the scroll arrows of a row that follows the focus).
  bool takesKeyFocus = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool pressed() const { return pressed_; }
  // The mouse is over it (set by the focus navigator).
  bool hovered() const { return hovered_; }
  void SetHovered(bool on);

  // Presses and releases from elsewhere than the pointer (keys, pads): the same events as a pointer's.
  void Press();
  void Release(bool click);

  bool HandlesPress() const override { return true; }
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

 private:
  void ApplyTint();
  bool usable() const { return interactable_ && isActiveAndEnabled(); }

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  int pressCount_ = 0;  // pointers and keys holding the button down
};

}  // namespace orv
