#pragma once

namespace orv {

class BattleAssets;
class Engine;
class GRIVGamePlayManager;
class GRIVHeadQuater;
class GRIVTankManager;
class GRIVUsedItem;

// The battle's interface, for the scene builder: the HUD (status panel, joystick, fire and pause buttons, the
// four item buttons), and over it the popups (pause panel, loss screen, one-more-chance offer, video result,
// result summary). Canvases are laid out by the screen's height: 720 units high and 960 (4:3) to 1560
// (19.5:9) wide, the controls in the margins beside the battlefield.
class BattleInterface {
 public:
  static void Build(Engine& engine, const BattleAssets& assets, GRIVTankManager& tanks,
                    GRIVGamePlayManager& match, GRIVHeadQuater& panel, GRIVUsedItem& items);

  // Canvas orders: the HUD, the floating score texts over it, the popups over both.
  static constexpr int kHudOrder = 0;
  static constexpr int kFloatingTextOrder = 1;
  static constexpr int kPopupOrder = 10;
};

}  // namespace orv
