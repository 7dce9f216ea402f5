#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVCanvasConstructionController;
class GRIVPanelSaveConstruction;

// Switches the editor's panels: the save panel, the start panel (play the drawing now), and the way back to
// the menu. While a panel is open the drawing takes no paint.
class GRIVConstructionSceneController : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> _panelSave;
  Ref<GameObject> _panelStart;
  Ref<GRIVCanvasConstructionController> _canvasConstructionControll;
  Ref<GRIVPanelSaveConstruction> _saveAndPlay;

  void _BtnOnPanelSave();
  void _BtnOffPanelSave();
  void _BtnExit();
  void _BtnStart();
  void _BtnPlayNow();
  void _OffPanelStart();

 private:
  void _Lock(bool locked);
  bool _exiting = false;
};

}  // namespace orv
