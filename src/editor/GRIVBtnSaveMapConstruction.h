#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;
class Text;

// One slot of the editor's save panel: a saved slot ("YOUR SAVE: n", "REPLACE"), the free slot ("SAVE"),
// or the tile that buys one more slot.
class GRIVBtnSaveMapConstruction : public Component {
 public:
  // Set by the slot's template.
  Ref<Text> _txtTitleBtn;
  Ref<Text> _txtBtn;
  Ref<GameObject> _imaPlus;
  Ref<Button> _btnSaveOrReplace;
  Ref<Button> _btnPlus;

  Button* BtnSaveOrReplace() const { return _btnSaveOrReplace.get(); }
  Button* BtnPlusSlot() const { return _btnPlus.get(); }

  void InitBtnSave(const std::string& yourSave, const std::string& btnSave, bool isGotsave, bool isBuySlot);
  void _OffAllBtnReplace() { _Show(_btnSaveOrReplace, false); }
  void _OnAllBtnReplace() { _Show(_btnSaveOrReplace, true); }
  void _OffBtnBuy() { _Show(_btnPlus, false); }
  void _OnBtnBuy() { _Show(_btnPlus, true); }

 private:
  template <class T>
  static void _Show(const Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
  }
};

}  // namespace orv
