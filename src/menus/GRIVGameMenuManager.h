#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVMoreGame;
class GRIVSelectStageLevel;
class GRIVShopControll;
class GRIVShowGameOther;
class Text;

// The controller of the menu scene. On arrival it sets up a first launch, restarts the run counters, decides
// whether to open the stage selection at once (back from a battle) or to ask for a rating, shows the gold,
// and shows the lives popup when no life is left. Its operations, bound to the menu's buttons, open and close
// the panels after a short fixed delay, with a small tank cursor that jumps next to the pressed entry; while
// one panel change is under way the guarded openings are ignored.
class GRIVGameMenuManager : public Component {
 public:
  // The cursor heights of the entries.
  static constexpr float kCursorStage = -78;
  static constexpr float kCursorConstruction = -146;
  static constexpr float kCursorSetting = -215;
  static constexpr float kCursorRatting = -285;
  static constexpr float kCursorBuyAtSelectMap = -110;

  // Set when the scene is built.
  Ref<GRIVSelectStageLevel> _selectStageLevel;
  // The promotion button, shown (FlagShowGameOther) exactly while the main buttons are.
  Ref<GRIVShowGameOther> _showGameOther;
  Ref<GRIVMoreGame> _moreGame;
  Ref<GameObject> objectMoreGame;
  Ref<GameObject> imgtankAnimation;
  Ref<GameObject> objectSelectStage;
  Ref<GameObject> objectMenu;
  Ref<GameObject> objectSetting;
  Ref<GameObject> objectRatting;
  Ref<GameObject> _PopupNotifyLeaderBroad;
  Ref<GameObject> _popupLife;
  Ref<GameObject> _popupShopping;
  Ref<GRIVShopControll> _shopControll;
  Ref<GameObject> objectBackGroundWatting;
  Ref<Text> _txtGoldMenu;

  float timeLoading = 0.25f;

  void OpenSelectStage();
  void CloseSelectStage();
  void OpenPopupSetting();
  void ClosePopupSetting();
  void OpenPopupRatting();
  void ClosePopupRatting();
  void OpenPopupShopping();
  void ClosePopupShopping();
  void _BtnBuyAtSelectMap();
  void BtnGoShopItem();
  void BtnGoShopItemNonLife();
  void ShowPopupWatting(bool value);
  void _BtnConstruction();
  void OnPressButtonLeaderBoard();
  void OnPressButtonMoreGame();
  void ClosePressButtonMoreGame();
  void ShowPopupNotify(bool isShow);
  void BtnOnPopUpLife();
  void ClosePopUpLife();
  void ChangeTextGold(int gold);

  bool isDelay() const { return _isDelay; }
  bool isRating() const { return _IsRating; }

  // The first-launch set-up and the reset of the run counters on every arrival.
  static void FirstPlayGame();

 protected:
  void Start() override;

 private:
  bool _Guard();
  void _MoveCursor(float height);
  void _PlaySound();
  void _ShowMain(bool shown);
  void CheckMapLevelStage();
  void _OpenStageOf(bool classicOnly);
  void OpenStageNowAfterRating();
  Routine _OpenSelectStage(float wait);
  Routine _ClosePanel(Ref<GameObject> panel);
  Routine _OpenPanel(Ref<GameObject> panel);
  Routine _ClosePopupRatting();
  Routine _OpenShopping();
  Routine _BuyAtSelectMap();
  Routine _GoShopItem();

  bool _IsRating = false;
  bool _isDelay = false;
};

}  // namespace orv
