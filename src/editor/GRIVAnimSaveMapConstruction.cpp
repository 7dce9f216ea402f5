/*
 * Restarts the dots whenever the panel is enabled: one at once, then two, three and four, the last
 * after 0.75 s, where they stay.
 */
#include "editor/GRIVAnimSaveMapConstruction.h"

#include "platform/ui/Text.h"

namespace orv {

void GRIVAnimSaveMapConstruction::_ChangeTxtTitle(const std::string& title) {
  if (_txtTitle) _txtTitle->SetText(title);
}

void GRIVAnimSaveMapConstruction::OnEnable() {
  if (_txtAnim) _txtAnim->SetText(".");
  // Ends a run left from an earlier showing, so two routines never write the dots in turn.
  StopRoutine(_dots);
  _dots = StartRoutine(_Dots());
}

Routine GRIVAnimSaveMapConstruction::_Dots() {
  static constexpr const char* kSteps[] = {". .", ". . .", ". . . ."};
  for (const char* dots : kSteps) {
    co_await WaitForSeconds(kDotSeconds);
    if (_txtAnim) _txtAnim->SetText(dots);
  }
}

}  // namespace orv
