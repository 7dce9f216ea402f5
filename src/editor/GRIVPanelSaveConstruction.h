#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

class GRIVAnimSaveMapConstruction;
class GRIVBtnSaveMapConstruction;
class GRIVConstructionNotify;
class RectTransform;
class Text;

// The editor's save panel: a row of slots (the saved ones, to replace, then one free slot, or the tile that
// buys a slot for 1000 gold when every owned slot is used), the gold, a start button for the map just saved,
// and the play-now flow of the start panel. A save writes a new map file (Map_<device id>_<n>.json), lists
// it in its slot with 0 stars and advances the profile's file counter.
class GRIVPanelSaveConstruction : public Component {
 public:
  static constexpr int kSlotPrice = 1000;
  static constexpr float kSlotWidth = 205;
  static constexpr float kRowExtra = 285;

  // Set when the scene is built.
  Ref<Text> _txtGold;
  Template _preBtnSave;
  Ref<GameObject> _panelSaving;
  Ref<RectTransform> _rectContent;
  Ref<GameObject> _mapSave;
  Ref<GameObject> _btnStart;
  Ref<GRIVConstructionNotify> _notify;

  void BtnSave(int index);
  void BtnReplace(int index);
  void BuySlot(GameObject& destroy);
  void _BtnPlayNow();
  void BtnStart();

  // A save is being written: the waiting panel is up and no other save starts.
  bool IsWaiting() const;
  const std::vector<Ref<GRIVBtnSaveMapConstruction>>& Slots() const { return _listBtn; }
  GRIVBtnSaveMapConstruction* BuySlotButton() const { return _btnBuySlot.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  enum class SaveKind { Save, Replace, PlayNow };

  void CreatSlotSaveAtPopup();
  void AddNewBtnSaveOrBuy();
  void _CreatSlotSave();
  void _CreatBuySlot();
  GRIVBtnSaveMapConstruction* _NewSlot();
  void _ChangeBtnSaveReplace(int index);
  void _Save(SaveKind kind);
  void _OnCompleted(SaveKind kind, bool success);
  void _OnCompletedSave();
  void _OnCompletedReplace();
  void _OnCompletedPlayNow();
  void _OnStartWaitting(const std::string& title);
  void _OnDoneWaitting();
  // Writes the slot `index` (0 = slot 1) as the file just saved, with 0 stars: a slot past the list's end
  // is appended.
  void _StoreInSlot(int index);
  void _ShowGold();
  void _Notify(const std::string& text);
  void _HideAllMainButtons();
  int _SavedCount() const { return static_cast<int>(_listAllSave.size()); }

  bool _saveComlete = false;
  std::string _nameFilesave;
  int _indext = -1;
  Ref<GRIVBtnSaveMapConstruction> _btnBuySlot;
  std::vector<std::string> _listAllSave;
  std::vector<Ref<GRIVBtnSaveMapConstruction>> _listBtn;
  int _numberSlotSave = 0;
  bool _playing = false;
};

}  // namespace orv
