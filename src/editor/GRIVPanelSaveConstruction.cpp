/*
 * Builds the row of save slots and carries one map save at a time from a click to its slot. A
 * click on a slot notes its index in _indext and goes through _Save, which hands
 * GRIVCreateAndLoadMaps callbacks that raise the waiting panel, lower it and report the result;
 * _OnCompleted then finishes according to SaveKind. The profile behind GRIVDataManager holds the
 * lasting lists and counts, and _listAllSave and _numberSlotSave are copies that OnEnable reloads.
 * Button i in _listBtn stands for saved map i, so OnEnable must have loaded the list before Start
 * builds the row.
 */
#include "editor/GRIVPanelSaveConstruction.h"

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "editor/GRIVAnimSaveMapConstruction.h"
#include "editor/GRIVBtnSaveMapConstruction.h"
#include "editor/GRIVConstructionNotify.h"
#include "editor/GRIVCreateAndLoadMaps.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseStorage.h"

namespace orv {

namespace {

using DM = GRIVDataManager;

std::string SlotTitle(int index) {
  return "YOUR SAVE: " + std::to_string(index + 1);
}

}  // namespace

void GRIVPanelSaveConstruction::Awake() {
  _ShowGold();
}

void GRIVPanelSaveConstruction::OnEnable() {
  _saveComlete = false;
  if (_notify) _notify->gameObject().SetActive(false);
  if (_btnStart) _btnStart->SetActive(false);
  _numberSlotSave = DM::NumberSlotSave();
  _listAllSave = DM::DataNameConstructions();
  // Calls the counterpart of what a finished save did to the buttons through _HideAllMainButtons
  // and _OffBtnBuy. On the first run the list is empty and no buy tile exists, so nothing happens
  // here.
  for (const auto& slot : _listBtn) {
    if (slot) slot->_OnAllBtnReplace();
  }
  if (_btnBuySlot) _btnBuySlot->_OnBtnBuy();
  _ShowGold();
}

void GRIVPanelSaveConstruction::Start() {
  CreatSlotSaveAtPopup();
}

bool GRIVPanelSaveConstruction::IsWaiting() const {
  // The waiting panel's active state is the only record of a running save; with no panel set this
  // is false.
  return _panelSaving && _panelSaving->activeSelf();
}

// --- the row of slots

GRIVBtnSaveMapConstruction* GRIVPanelSaveConstruction::_NewSlot() {
  if (!_preBtnSave || !_rectContent) return nullptr;
  GameObject& object = engine().Instantiate(_preBtnSave, &_rectContent->gameObject());
  return object.GetComponent<GRIVBtnSaveMapConstruction>();
}

void GRIVPanelSaveConstruction::CreatSlotSaveAtPopup() {
  for (int i = 0; i < _SavedCount(); ++i) {
    GRIVBtnSaveMapConstruction* slot = _NewSlot();
    if (!slot) return;
    _listBtn.emplace_back(slot);
    _ChangeBtnSaveReplace(i);
  }
  AddNewBtnSaveOrBuy();
}

void GRIVPanelSaveConstruction::AddNewBtnSaveOrBuy() {
  const int count = _SavedCount();
  if (count < _numberSlotSave) {
    _CreatSlotSave();
  } else {
    // Reached with at least as many maps as owned slots. With 4 maps and 3 owned slots the owned
    // number is raised to 4 and stored, so the two agree again.
    if (count != _numberSlotSave) {
      _numberSlotSave = count;
      DM::SetNumberSlotSave(count);
    }
    _CreatBuySlot();
  }
  // One slot takes 205 units, its width of 190 plus the layout's spacing of 15, so 3 owned slots
  // give 3 * 205 + 285 = 900.
  if (_rectContent) _rectContent->sizeDelta.x = static_cast<float>(_numberSlotSave) * kSlotWidth + kRowExtra;
}

void GRIVPanelSaveConstruction::_CreatSlotSave() {
  GRIVBtnSaveMapConstruction* slot = _NewSlot();
  if (!slot) return;
  slot->InitBtnSave("", "SAVE", false, false);
  if (Button* button = slot->BtnSaveOrReplace()) {
    button->onClick.RemoveAllListeners();
    // The count is read at click time, not when the button is made, so it names the first free
    // position.
    button->onClick.AddListener([self = Ref<GRIVPanelSaveConstruction>(this)] {
      if (self) self->BtnSave(self->_SavedCount());
    });
  }
  _listBtn.emplace_back(slot);
}

void GRIVPanelSaveConstruction::_CreatBuySlot() {
  GRIVBtnSaveMapConstruction* slot = _NewSlot();
  if (!slot) return;
  slot->InitBtnSave("", "", false, true);
  if (Button* button = slot->BtnPlusSlot()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(
        [self = Ref<GRIVPanelSaveConstruction>(this), tile = Ref<GameObject>(slot->gameObject())] {
          if (self && tile) self->BuySlot(*tile);
        });
  }
  // A buy tile made right after a save is switched off here, because it is not in _listBtn and
  // _HideAllMainButtons does not reach it.
  if (_saveComlete) slot->_OffBtnBuy();
  _btnBuySlot = slot;
}

void GRIVPanelSaveConstruction::_ChangeBtnSaveReplace(int index) {
  if (index < 0 || index >= static_cast<int>(_listBtn.size()) || !_listBtn[index]) return;
  GRIVBtnSaveMapConstruction& slot = *_listBtn[static_cast<std::size_t>(index)];
  slot.InitBtnSave(SlotTitle(index), "REPLACE", true, false);
  if (Button* button = slot.BtnSaveOrReplace()) {
    // The button may still carry the free slot's listener; left in place, one click would call
    // BtnSave as well as BtnReplace.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = Ref<GRIVPanelSaveConstruction>(this), index] {
      if (self) self->BtnReplace(index);
    });
  }
}

void GRIVPanelSaveConstruction::BuySlot(GameObject& destroy) {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  if (IsWaiting()) return;
  // The purchase raises the stored slot number inside the callback, and _numberSlotSave is read
  // back afterwards. A false result is told to the player as too little gold and leaves the row as
  // it was.
  if (!DM::BuyWithGold(kSlotPrice, [] { DM::SetNumberSlotSave(DM::NumberSlotSave() + 1); })) {
    _Notify("Not enough gold!");
    return;
  }
  _numberSlotSave = DM::NumberSlotSave();
  _CreatSlotSave();
  _ShowGold();
  // Forgotten before the tile is destroyed, so OnEnable and _OnCompletedReplace no longer reach
  // for it.
  _btnBuySlot = nullptr;
  engine().Destroy(destroy);
}

// --- saving

void GRIVPanelSaveConstruction::BtnSave(int index) {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  // A free slot comes right after the saved ones.
  if (index != _SavedCount() || IsWaiting()) return;
  _indext = index;
  _Save(SaveKind::Save);
}

void GRIVPanelSaveConstruction::BtnReplace(int index) {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  if (index < 0 || index >= _SavedCount() || IsWaiting()) return;
  _indext = index;
  _Save(SaveKind::Replace);
}

void GRIVPanelSaveConstruction::_BtnPlayNow() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  if (IsWaiting() || _playing) return;
  _Save(SaveKind::PlayNow);
}

void GRIVPanelSaveConstruction::_Save(SaveKind kind) {
  if (!_mapSave) return;
  const Ref<GRIVPanelSaveConstruction> self(this);
  const std::string title = kind == SaveKind::PlayNow ? "LOAD DATA" : "SAVE DATA";
  const bool started = GRIVCreateAndLoadMaps::Instance(engine()).SaveContruction(
      DM::IndexMap(), *_mapSave,
      [self, title] {
        if (self) self->_OnStartWaitting(title);
      },
      [self] {
        if (self) self->_OnDoneWaitting();
      },
      [self, kind](bool success) {
        if (self) self->_OnCompleted(kind, success);
      });
  if (!started) _indext = -1;
}

void GRIVPanelSaveConstruction::_OnStartWaitting(const std::string& title) {
  if (!_panelSaving) return;
  if (auto* anim = _panelSaving->GetComponent<GRIVAnimSaveMapConstruction>()) anim->_ChangeTxtTitle(title);
  _panelSaving->SetActive(true);
}

void GRIVPanelSaveConstruction::_OnDoneWaitting() {
  if (_panelSaving) _panelSaving->SetActive(false);
}

void GRIVPanelSaveConstruction::_OnCompleted(SaveKind kind, bool success) {
  if (!success) {
    _Notify(kind == SaveKind::PlayNow ? "Something failed, please try again!"
                                      : "Save failed, please try again!");
    _indext = -1;
    return;
  }
  auto& maps = GRIVCreateAndLoadMaps::Instance(engine());
  const std::string& file = maps.NameContruction();
  Log::Info() << "[GRIVConstructionSceneController] - [_OnCompleted] - Name contruction: " << file;
  if (Device::InternetReachability() != NetworkReachability::NotReachable)
    GRIVFirebaseStorage::Instance(engine()).UploadStorage("MapContruction", "Android", file);
  // The next file takes the number after the one this save used (it may have skipped taken numbers).
  DM::SetIndexMap(maps.NumberContruction() + 1);
  // The counter is already set here because storing the lists in _StoreInSlot saves it along with
  // them.
  switch (kind) {
    case SaveKind::Save:
      _OnCompletedSave();
      break;
    case SaveKind::Replace:
      _OnCompletedReplace();
      break;
    case SaveKind::PlayNow:
      _OnCompletedPlayNow();
      break;
  }
}

void GRIVPanelSaveConstruction::_OnCompletedSave() {
  _Notify("Save complete!");
  if (_btnStart) _btnStart->SetActive(true);
  // The order matters: _StoreInSlot grows the saved list, which lets AddNewBtnSaveOrBuy see the
  // new count; _saveComlete must be true before that call may make a buy tile; and
  // _HideAllMainButtons comes last to include a slot just added. With 2 maps and 3 slots, saving
  // into index 2 leaves 3 of 3 used, so a buy tile follows.
  _StoreInSlot(_indext);
  _ChangeBtnSaveReplace(_indext);
  _saveComlete = true;
  AddNewBtnSaveOrBuy();
  _indext = -1;
  _HideAllMainButtons();
}

void GRIVPanelSaveConstruction::_OnCompletedReplace() {
  _Notify("Save complete!");
  if (_btnStart) _btnStart->SetActive(true);
  _StoreInSlot(_indext);
  _indext = -1;
  _HideAllMainButtons();
  if (_btnBuySlot) _btnBuySlot->_OffBtnBuy();
}

void GRIVPanelSaveConstruction::_OnCompletedPlayNow() {
  _playing = true;
  // The file goes straight to the play scene without _StoreInSlot, so it takes no slot; the mode
  // tells this apart from BtnStart.
  DM::SetMapNameConstruction(GRIVCreateAndLoadMaps::Instance(engine()).NameContruction());
  DM::SetTimeDoneMap(std::to_string(WallClock::NowTicks()));
  DM::SetIsModePlay(static_cast<int>(ModePlay::ConstructionNotSave));
  engine().scenes().LoadScene(GRIVFlashScene::ScenePlay());
}

void GRIVPanelSaveConstruction::_StoreInSlot(int index) {
  const std::string& file = GRIVCreateAndLoadMaps::Instance(engine()).NameContruction();
  std::vector<std::string> names = DM::DataNameConstructions();
  std::vector<int> stars = DM::DataStarConstructions();
  // Padded or cut to the names' length, so one index serves both lists: 3 names and 2 stars give a
  // third star count of 0.
  stars.resize(names.size(), 0);
  if (index >= 0 && index < static_cast<int>(names.size())) {
    names[static_cast<std::size_t>(index)] = file;
    stars[static_cast<std::size_t>(index)] = 0;
  } else {
    names.push_back(file);
    stars.push_back(0);
  }
  DM::SetDataConstructions(names, std::move(stars));
  _listAllSave = std::move(names);
  _nameFilesave = file;
}

void GRIVPanelSaveConstruction::BtnStart() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  // _nameFilesave stays empty until a map has been stored in a slot, so there is nothing to start
  // before that.
  if (_playing || _nameFilesave.empty()) return;
  _playing = true;
  DM::SetMapNameConstruction(_nameFilesave);
  DM::SetTimeDoneMap(std::to_string(WallClock::NowTicks()));
  DM::SetIsModePlay(static_cast<int>(ModePlay::Construction));
  engine().scenes().LoadScene(GRIVFlashScene::ScenePlay());
}

void GRIVPanelSaveConstruction::_ShowGold() {
  if (_txtGold) _txtGold->SetText(std::to_string(DM::GetGoldPlayer()));
}

void GRIVPanelSaveConstruction::_Notify(const std::string& text) {
  if (_notify) _notify->_ShowNotify(text);
}

void GRIVPanelSaveConstruction::_HideAllMainButtons() {
  for (const auto& slot : _listBtn) {
    if (slot) slot->_OffAllBtnReplace();
  }
}

}  // namespace orv
