/*
 * Fills the own-map list from the saved slot names and reacts to its buttons. The inherited Awake
 * drives the overrides: the slots are counted, a button is made for each, and the buy tile is
 * added last. A pressed slot goes through the inherited _PlayLevels, which calls back into
 * _ModePlayAndLevels to record the choice. A successful import empties the list and runs the
 * counting and filling steps again.
 */
#include "menus/GRIVLevelMapConstruction.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "editor/OwnMapTransfer.h"
#include "menus/GRIVButtonLevel.h"
#include "menus/GRIVBuySlotSaveConstruction.h"
#include "menus/GRIVNotifyConstructions.h"
#include "menus/GRIVRectMapConstruction.h"
#include "menus/GRIVStarButtonLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}

void GRIVLevelMapConstruction::_SetCountMap() {
  countMap = static_cast<int>(DM::DataNameConstructions().size());
  // The buy tile isn't counted yet, so two slots plus that tile still leave scrolling off.
  if (scrollView) scrollView->SetEnabled(countMap > 2);
}

void GRIVLevelMapConstruction::_InitInfoButtons() {
  GRIVLevelMapNice::_InitInfoButtons();
  _AddButtonBuySlotSave();
}

void GRIVLevelMapConstruction::_AddButtonBuySlotSave() {
  if (!scrollView || !scrollView->content || !_objBuySlotSave) return;
  GameObject& tile = engine().Instantiate(_objBuySlotSave, &scrollView->content->gameObject());
  if (auto* buy = tile.GetComponent<GRIVBuySlotSaveConstruction>()) {
    buy->InitButtonSlotSave(WhileAlive(*this, &GRIVLevelMapConstruction::_OnCompletedBuySlot),
                            WhileAlive(*this, &GRIVLevelMapConstruction::_OnFailedBuySlot));
  }
  // _SetCountMap starts the count afresh before a refill, so the tile isn't added twice: 3 slots
  // give a width of 4 cells.
  countMap += 1;
  _SizeContent(countMap);
}

// The index is zero-based and goes to _PlayLevels unchanged, while the picture-map list passes
// index + 1. Index 0 reads "Your save 1" and plays the first name.
void GRIVLevelMapConstruction::_InitButtonLevels(GRIVButtonLevel& button, int index) {
  const auto& stars = DM::DataStarConstructions();
  const auto i = static_cast<std::size_t>(index);
  if (button.Text) button.Text->SetText("Your save " + std::to_string(index + 1));
  if (button.Image) button.Image->SetSprite(spriteMap);
  if (button.StarLevel) button.StarLevel->ShowStars(i < stars.size() ? stars[i] : 0);
  if (button.Button) {
    button.Button->onClick.RemoveAllListeners();
    button.Button->onClick.AddListener(
        WhileAlive(*this, [index](GRIVLevelMapConstruction& self) { self._PlayLevels(index); }));
  }
}

void GRIVLevelMapConstruction::_ModePlayAndLevels(int number) {
  // Slots are counted by the names list, not by the list's tiles (which include the buy tile).
  const auto& names = DM::DataNameConstructions();
  if (names.empty()) return;
  // A number outside the names falls back to the first slot, such as 5 with 3 names.
  if (number < 0 || number >= static_cast<int>(names.size())) number = 0;
  DM::SetIsModePlay(static_cast<int>(ModePlay::Construction));
  DM::SetMapNameConstruction(names[static_cast<std::size_t>(number)]);
}

void GRIVLevelMapConstruction::_EnabledRectMap() {
  if (_rectMapConstruction && !_rectMapConstruction->enabled()) _rectMapConstruction->SetEnabled(true);
}

void GRIVLevelMapConstruction::ImportMaps() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  const OwnMapTransfer::Result result = OwnMapTransfer::ImportFolderFiles();
  _CallbackNotify(result.message);
  // A failed import only shows its message; the tiles stay as they are.
  if (!result.ok || !scrollView || !scrollView->content) return;
  for (GameObject* tile : scrollView->content->gameObject().children()) engine().Destroy(*tile);
  _SetCountMap();
  _InitInfoButtons();
}

void GRIVLevelMapConstruction::_CallbackNotify(const std::string& txtNotify) {
  // The notice is made on first use and kept for later messages.
  if (!_notifiConstruction && _objNotifiConstruction && _tfPnlSelect) {
    GameObject& notice = engine().Instantiate(_objNotifiConstruction, _tfPnlSelect.get());
    _notifiConstruction = notice.GetComponent<GRIVNotifyConstructions>();
  }
  if (_notifiConstruction) _notifiConstruction->ShowNotify(txtNotify);
}

}  // namespace orv
