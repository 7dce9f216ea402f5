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

  // Set when the scene is built. Stage buttons: children 0 chains, 1 closed lock, 2 opened lock, 3 the
  // entered look. Stage panels: child 0 → child 0 is the map grid, four rows of map buttons (10, 10, 10, 5);
  // a map button has an Image, a Button, a disabled Animator with the state "ScaleStage" and children 0 the
  // lock mark, 1 to 3 the star marks, 4 its number. Star badges: child 0 the text.
  std::vector<Ref<GameObject>> ListBtnLevel;
  std::vector<Ref<GameObject>> ListImgStageMap;
  std::vector<Ref<GameObject>> ListImgStarLevel;
  Ref<GameObject> lsMapStage;
  Ref<GameObject> lsImgNotification;  // child 1 the text, child 2 the close button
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

  int _indexStageMax = -1;
  bool _isLoad = false;
  std::array<EMUM_CHAIN, kStages> _chains{};
};

}  // namespace orv
