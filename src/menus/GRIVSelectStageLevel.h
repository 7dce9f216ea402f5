#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/EMUM_CHAIN.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVGameMenuManager;
class GRIVListIconSelectMap;
class Text;

// The campaign part of the selection screen: a strip of 12 stage buttons with their locks and star totals,
// and for each stage a panel of its 35 map buttons. Pressing a playable map checks for a life, records the
// campaign mode and the map in the profile and loads the battle scene.
//
// A stage opens once the last map of the stage before is playable (through a popup that unlocks it); opening
// a stage makes its first map playable. Its object also carries GRIVStarStageLevel, made before it, which
// prepares the records.
class GRIVSelectStageLevel : public Component {
 public:
  static constexpr int kStages = 12;
  static constexpr int kMapsPerStage = 35;
  static constexpr int kMaps = kStages * kMapsPerStage;
  static constexpr const char* kTextUnlocked = "You have unclocked successfull";
  static constexpr const char* kTextFinishLevel = "You finish level";
  static constexpr const char* kAttention = "attention";
  static constexpr const char* kScaleStage = "ScaleStage";

  // Set when the scene is built. Stage buttons: the parts "Chains", "Lock" (closed), "LockOpen" and
  // "Entered" (the entered look). Stage panels: the map grid "Maps/Grid", four rows of map buttons (10, 10,
  // 10, 5); a map button has an Image, a Button, a disabled Animator with the state "ScaleStage" and the
  // parts "Lock" (the lock mark), "Stars1" to "Stars3" (the star marks) and "Number". Star badges: the part
  // "Text". The notification: the parts "Text" and "BtnClose".
  std::vector<Ref<GameObject>> ListBtnLevel;
  std::vector<Ref<GameObject>> ListImgStageMap;
  std::vector<Ref<GameObject>> ListImgStarLevel;
  Ref<GameObject> lsMapStage;
  Ref<GameObject> lsImgNotification;
  Ref<GameObject> lsBlackGround;
  Ref<GRIVListIconSelectMap> selectMaps;
  Ref<GRIVGameMenuManager> _menuManager;

  void OpenSelectStageLevel();
  void AutoLoadToSelectLevels(int stage);
  void ShowAnimationButtonStage(bool isShow, int indexStage);
  bool IsOpenAnimationStage() const;
  void OnClickSelectLevelMap(int indexLevel);
  void OnClickBackSelectLevel();
  void _UpdateStageMap();

  int indexStageMax() const { return _indexStageMax; }
  bool isLoading() const { return _isLoad; }
  EMUM_CHAIN chainOf(int stagePosition) const { return _chains.at(static_cast<std::size_t>(stagePosition)); }

 protected:
  void Awake() override;

 private:
  struct MapButtonParts {
    Ref<GameObject> button;
    Ref<GameObject> lock;
    Ref<Text> number;
  };
  // The looks of a stage button in the order chains, closed lock, opened lock, entered.
  using StageLooks = std::array<Ref<GameObject>, 4>;

  void _FindParts();
  void _ComputeIndexStageMax();
  void ChangeImageStageMap();
  void CheckLevelMap();
  void _OnClickButtonLevel(int stagePosition, bool alwaysStoreTimer);
  void _ShowPopup(const std::string& text);
  void _HidePopup();
  void _UnlockStage(int stagePosition);
  void _WireEnter(int stagePosition);
  void _ShowChain(int stagePosition, EMUM_CHAIN chain);
  void _ShowEnteredLook(int stagePosition);
  void _PlaySound();
  Routine _LoadScenePlay();

  std::vector<StageLooks> _stageLooks;
  std::vector<Ref<Text>> _starTotals;
  std::vector<std::vector<MapButtonParts>> _mapButtons;  // by stage position, in map order
  Ref<Text> _txtNotification;
  Ref<GameObject> _btnCloseNotification;
  int _indexStageMax = -1;
  bool _isLoad = false;
  std::array<EMUM_CHAIN, kStages> _chains{};
};

}  // namespace orv
