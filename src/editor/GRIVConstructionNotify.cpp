/*
 * Shows a text and hides its own object after a delay.
 */
#include "editor/GRIVConstructionNotify.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace orv {

void GRIVConstructionNotify::_ShowNotify(const std::string& txtNotify) {
  if (_txtNotify) _txtNotify->SetText(txtNotify);
  gameObject().SetActive(true);
  // Otherwise an earlier notice's countdown would hide this one too soon.
  StopRoutine(_hide);
  _hide = StartRoutine(_HideLater());
}

Routine GRIVConstructionNotify::_HideLater() {
  co_await WaitForSeconds(kShowSeconds);
  gameObject().SetActive(false);
}

}  // namespace orv
