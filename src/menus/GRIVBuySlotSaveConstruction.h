#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

// The last tile of the own-map list: it leads into the editor while a slot is free, and sells one more slot
// for 1000 gold when every slot is used.
class GRIVBuySlotSaveConstruction : public Component {
 public:
  enum class BuySlotSaveConstruction { UNKNOWN = 0, BUY_SLOT = 1, BOUGHT = 2 };
  static constexpr int kSlotPrice = 1000;

  // Set by the tile's template.
  Ref<GameObject> _imgSlotSave;
  Ref<GameObject> _imgToConstruction;

  void InitButtonSlotSave(std::function<void()> onBuyCompleted, std::function<void()> onBuyFailed);
  // The tile's click.
  void OnPressMapConstructions();
  BuySlotSaveConstruction _CheckBuySlotSave() const;

 private:
  void _ShowConstructions(BuySlotSaveConstruction slot);
  void _ShowUIButton(bool values);
  void _OnPressBuySlotSave();
  void _OnPressToSceneConstructions();

  std::function<void()> _onBuyCompleted;
  std::function<void()> _onBuyFailed;
  bool _leaving = false;
};

}  // namespace orv
