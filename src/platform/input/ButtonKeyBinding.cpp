#include "platform/input/ButtonKeyBinding.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace orv {

void ButtonKeyBinding::Update() {
  auto* input = engine().GetSystem<InputSystem>();
  auto* button = GetComponent<Button>();
  if (!input || !button) return;
  for (Key key : keys) {
    if (input->GetKeyDown(key)) button->Press();
  }
  for (PadButton pad : padButtons) {
    if (input->GetPadButtonDown(pad)) button->Press();
  }
  for (Key key : keys) {
    if (input->GetKeyUp(key)) button->Release(true);
  }
  for (PadButton pad : padButtons) {
    if (input->GetPadButtonUp(pad)) button->Release(true);
  }
}

}  // namespace orv
