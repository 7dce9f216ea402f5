#pragma once

#include <string_view>

#include "menus/GRIVLevelMapNice.h"
#include "platform/render/Sprite.h"

namespace orv {

class GRIVNotifyConstructions;
class GRIVRectMapConstruction;

// The own-map list of the selection screen: one button per saved slot ("Your save n", its stars), which
// plays that slot's map, followed by the tile that leads into the editor or sells a slot.
class GRIVLevelMapConstruction : public GRIVLevelMapNice {
 public:
  static constexpr std::string_view FormatName = "Your save {0}";

  // Set when the scene is built.
  Template _objBuySlotSave;
  Template _objNotifiConstruction;
  Ref<GameObject> _tfPnlSelect;
  Ref<GRIVRectMapConstruction> _rectMapConstruction;
  Sprite spriteMap;

  // The import button: takes the map files of the data folder's import folder into free slots, tells how it
  // went and lists the slots again.
  void ImportMaps();

 protected:
  void _SetCountMap() override;
  void _InitInfoButtons() override;
  void _InitButtonLevels(GRIVButtonLevel& button, int index) override;
  void _ModePlayAndLevels(int number) override;
  void _EnabledRectMap() override;

 private:
  void _AddButtonBuySlotSave();
  void _OnCompletedBuySlot() { _CallbackNotify("Buy Slot Save Completed."); }
  void _OnFailedBuySlot() { _CallbackNotify("Not enough gold!"); }
  void _CallbackNotify(const std::string& txtNotify);

  Ref<GRIVNotifyConstructions> _notifiConstruction;
};

}  // namespace orv
