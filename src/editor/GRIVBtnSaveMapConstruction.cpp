/*
 * Switches the parts of one save slot on or off to make it a saved slot, a free slot or a buy
 * tile.
 */
#include "editor/GRIVBtnSaveMapConstruction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace orv {

void GRIVBtnSaveMapConstruction::InitBtnSave(const std::string& yourSave, const std::string& btnSave,
                                             bool isGotsave, bool isBuySlot) {
  const bool slot = !isBuySlot;
  _Show(_txtTitleBtn, slot && isGotsave);
  if (_txtTitleBtn) _txtTitleBtn->SetText(yourSave);
  _Show(_btnSaveOrReplace, slot);
  if (_txtBtn) _txtBtn->SetText(btnSave);
  _Show(_btnPlus, isBuySlot);
  // On a buy tile, isGotsave decides only whether the plus picture shows.
  if (_imaPlus) _imaPlus->SetActive(!isGotsave);
}

}  // namespace orv
