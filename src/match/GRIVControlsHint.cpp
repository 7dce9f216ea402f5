/*
 * Shows the battle's controls as text until the player's first input, then records that in the
 * profile. Start picks keys or pad from the device used last and fills the texts once; Update
 * polls for a press and hides the object. A later battle finds the record and hides the hint in
 * Start.
 */
#include "match/GRIVControlsHint.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "profile/GameOptions.h"

namespace orv {

namespace {

using O = GameOptions;

bool AnyPadButtonDown(const InputSystem& input) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    if (input.GetPadButtonDown(static_cast<PadButton>(b))) return true;
  }
  return false;
}

// The keys are read from GameOptions when the hint opens; Escape is fixed text.
std::string KeyLines() {
  std::string move;
  for (O::Action a : {O::Action::Up, O::Action::Down, O::Action::Left, O::Action::Right}) {
    if (!move.empty()) move += "   ";
    move += O::KeysText(a, "/");
  }
  std::string items;
  for (O::Action a : {O::Action::Item1, O::Action::Item2, O::Action::Item3, O::Action::Item4}) {
    if (!items.empty()) items += "  ";
    items += O::KeysText(a, "/");
  }
  return "MOVE   " + move + "\nFIRE   " + O::KeysText(O::Action::Fire) + "\nITEMS   " + items + "\nPAUSE   " +
         O::KeysText(O::Action::Pause) + " / Escape";
}

}  // namespace

void GRIVControlsHint::Start() {
  if (GRIVDataManager::ControlsHintShown()) {
    gameObject().SetActive(false);
    return;
  }
  const auto* input = engine().GetSystem<InputSystem>();
  // With no input system the hint shows keys.
  _forPad = input && input->lastDevice() == InputSystem::Device::Pad;
  _Fill();
}

// The choice made in Start holds: switching devices while the hint is open does not change the
// text.
void GRIVControlsHint::_Fill() {
  if (_txtControls) {
    _txtControls->SetText(_forPad ? "MOVE   left stick\nFIRE   A\nITEMS   the item buttons\nPAUSE   B or Back"
                                  : KeyLines());
  }
  if (_txtDismiss) _txtDismiss->SetText(_forPad ? "Press any button to play" : "Press any key to play");
}

void GRIVControlsHint::Update() {
  auto* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  const bool dismissed = input->keyPressedThisFrame() != Key::Unknown || AnyPadButtonDown(*input) ||
                         input->pointers().pressedCount() > 0;
  if (!dismissed) return;
  GRIVDataManager::SetControlsHintShown(true);
  gameObject().SetActive(false);
}

}  // namespace orv
