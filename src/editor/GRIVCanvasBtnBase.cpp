/*
 * Tints a button's image between two fixed colours and toggles its lock icon, skipping whichever
 * of the two is unset.
 */
#include "editor/GRIVCanvasBtnBase.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace orv {

void GRIVCanvasBtnBase::ChangeColorSelect() {
  if (_imaBtn) _imaBtn->SetColor(kColorSelect);
}

void GRIVCanvasBtnBase::DefaultColor() {
  if (_imaBtn) _imaBtn->SetColor(kColorNon);
}

void GRIVCanvasBtnBase::ShowLock(bool locked) {
  if (_imaLock) _imaLock->SetActive(locked);
}

}  // namespace orv
