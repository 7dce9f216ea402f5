#include "platform/input/ButtonKeyBinding.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackStack.h"
#include "platform/ui/Button.h"

namespace orv {

void ButtonKeyBinding::Update() {
  auto* input = engine().GetSystem<InputSystem>();
  // Most frames no key or controller button goes down or up: nothing to press or release then.
  if (!input || !input->keysChangedThisFrame()) return;
  auto* button = gameObject().GetComponent(button_);
  if (!button) return;
  const auto* stack = engine().GetSystem<BackStack>();
  const bool blocked = stack && stack->popupOpen();
  const auto& bound = action.empty() ? keys : ActionKeys(*input);
  const auto& used = bound.empty() ? keys : bound;
  if (!blocked) {
    for (Key key : used) {
      if (input->GetKeyDown(key)) button->Press();
    }
    for (PadButton pad : padButtons) {
      if (input->GetPadButtonDown(pad)) button->Press();
    }
  }
  // A release always lands, so that a key held while a popup opened lets go of the button.
  for (Key key : used) {
    if (input->GetKeyUp(key)) button->Release(true);
  }
  for (PadButton pad : padButtons) {
    if (input->GetPadButtonUp(pad)) button->Release(true);
  }
}

const std::vector<Key>& ButtonKeyBinding::ActionKeys(const InputSystem& input) {
  if (!bound_ || boundInput_ != &input || boundVersion_ != input.bindingsVersion() ||
      boundAction_ != action) {
    bound_ = &input.ActionKeys(action);
    boundInput_ = &input;
    boundVersion_ = input.bindingsVersion();
    boundAction_ = action;
  }
  return *bound_;
}

}  // namespace orv
