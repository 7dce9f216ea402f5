/*
 * Decides what the last tile of the own-map list offers by comparing the number of saved maps with
 * the number of slots owned. InitButtonSlotSave shows the matching picture; a press compares
 * again, so it acts on the current counts and not on what was drawn. It then opens the editor
 * scene or tries to sell a slot, and reports the sale through the two callbacks.
 */
#include "menus/GRIVBuySlotSaveConstruction.h"

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}

// With 3 maps saved, 4 slots give BOUGHT (one is free), 3 give BUY_SLOT, and 2 give UNKNOWN, which
// _ShowConstructions repairs.
GRIVBuySlotSaveConstruction::BuySlotSaveConstruction GRIVBuySlotSaveConstruction::_CheckBuySlotSave() const {
  const int saved = static_cast<int>(DM::DataNameConstructions().size());
  const int slots = DM::NumberSlotSave();
  if (slots > saved) return BuySlotSaveConstruction::BOUGHT;
  return slots == saved ? BuySlotSaveConstruction::BUY_SLOT : BuySlotSaveConstruction::UNKNOWN;
}

void GRIVBuySlotSaveConstruction::InitButtonSlotSave(std::function<void()> onBuyCompleted,
                                                     std::function<void()> onBuyFailed) {
  // An empty callback leaves the one set earlier in place, so the tile can be refreshed without
  // passing them again.
  if (onBuyCompleted) _onBuyCompleted = std::move(onBuyCompleted);
  if (onBuyFailed) _onBuyFailed = std::move(onBuyFailed);
  _ShowConstructions(_CheckBuySlotSave());
}

void GRIVBuySlotSaveConstruction::_ShowConstructions(BuySlotSaveConstruction slot) {
  switch (slot) {
    case BuySlotSaveConstruction::BUY_SLOT:
      _ShowUIButton(true);
      break;
    case BuySlotSaveConstruction::BOUGHT:
      _ShowUIButton(false);
      break;
    case BuySlotSaveConstruction::UNKNOWN:
      // More maps than slots: the slots catch up with the maps.
      DM::SetNumberSlotSave(static_cast<int>(DM::DataNameConstructions().size()));
      _ShowUIButton(true);
      break;
  }
}

void GRIVBuySlotSaveConstruction::_ShowUIButton(bool values) {
  if (_imgSlotSave) _imgSlotSave->SetActive(values);
  if (_imgToConstruction) _imgToConstruction->SetActive(!values);
}

void GRIVBuySlotSaveConstruction::OnPressMapConstructions() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  switch (_CheckBuySlotSave()) {
    case BuySlotSaveConstruction::BOUGHT:
      _OnPressToSceneConstructions();
      break;
    case BuySlotSaveConstruction::BUY_SLOT:
      _OnPressBuySlotSave();
      break;
    case BuySlotSaveConstruction::UNKNOWN:
      break;
  }
}

void GRIVBuySlotSaveConstruction::_OnPressBuySlotSave() {
  // The slot is added inside the callback handed to BuyWithGold; a false return counts as a failed
  // purchase and leaves the tile as it is.
  if (!DM::BuyWithGold(kSlotPrice, [] { DM::SetNumberSlotSave(DM::NumberSlotSave() + 1); })) {
    if (_onBuyFailed) _onBuyFailed();
    return;
  }
  _ShowUIButton(false);
  if (_onBuyCompleted) _onBuyCompleted();
}

void GRIVBuySlotSaveConstruction::_OnPressToSceneConstructions() {
  // Stays set once the scene change is asked for, so a second press does not load the scene twice.
  if (_leaving) return;
  _leaving = true;
  engine().scenes().LoadScene(GRIVFlashScene::SceneConstruction());
}

}  // namespace orv
