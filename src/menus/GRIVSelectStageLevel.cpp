/*
 * Runs the campaign's stage and map selection from the profile's records, in which a true BlockMap
 * or BlockSelectMap means open, not blocked. Awake looks up the parts once and fills the map
 * panels; OpenSelectStageLevel then wires the stage buttons to enter the stage, unlock it or tell
 * what is missing. Unlocking saves the records first and refreshes the panels from them
 * afterwards. Picking a map writes the mode and the map to the profile and then loads the battle
 * scene, so the profile is what carries the choice across.
 */
#include "menus/GRIVSelectStageLevel.h"

#include <cstdio>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVListIconSelectMap.h"
#include "menus/GRIVStarStageLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/FindPart.h"
#include "platform/core/Log.h"
#include "platform/core/WhileAlive.h"
#include "platform/device/WallClock.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

namespace {

using DM = GRIVDataManager;

std::string NowTicks() {
  return std::to_string(WallClock::NowTicks());
}

// The first campaign index of each stage, by stage position.
constexpr int FirstIndex(int stagePosition) {
  // Stage position 2 starts at index 70, which its button shows as #71.
  return stagePosition * GRIVSelectStageLevel::kMapsPerStage;
}

// The campaign indices whose stage's attention is shown (35, 70, 105, 140, 175).
bool IsAttentionIndex(int index) {
  // These are the first maps of stage positions 1 to 5; the stages after them give no match.
  return index == 35 || index == 70 || index == 105 || index == 140 || index == 175;
}

// Two digits at least: stage 3 gives BUTTON_STAGE_03.
std::string ButtonName(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "BUTTON_STAGE_%02d", stage);
  return name;
}

// An index outside the records counts as locked, so a caller may ask for the map before the first
// one, index -1.
bool Playable(const std::vector<DM::INFO_MAP>& maps, int index) {
  return index >= 0 && index < static_cast<int>(maps.size()) &&
         maps[static_cast<std::size_t>(index)].BlockMap;
}

// A stage without a record counts as closed. There is no lower bound check here, so stagePosition
// must not be negative.
bool StageOpen(const std::vector<DM::INFO_SELECT_MAP>& stages, int stagePosition) {
  return stagePosition < static_cast<int>(stages.size()) &&
         stages[static_cast<std::size_t>(stagePosition)].BlockSelectMap;
}

// Replaces the button's listeners instead of adding one: the same buttons are wired again on each
// refresh, and stacked actions would all run on a single press.
void SetClick(GameObject& object, std::function<void()> action) {
  if (auto* button = object.GetComponent<Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  }
}

}  // namespace

// The order matters: ChangeImageStageMap walks the parts found by _FindParts and needs
// _indexStageMax to know which map button to animate.
void GRIVSelectStageLevel::Awake() {
  _FindParts();
  _ComputeIndexStageMax();
  ChangeImageStageMap();
}

// Empty slots get an entry as well, so that the positions in _stageLooks, _starTotals and
// _mapButtons keep matching the stage lists. The vectors are appended to without being cleared, so
// this must run once.
void GRIVSelectStageLevel::_FindParts() {
  for (const Ref<GameObject>& button : ListBtnLevel) {
    StageLooks& looks = _stageLooks.emplace_back();
    if (!button) continue;
    // _ShowChain and _ShowEnteredLook address the looks by this order, so a change here has to be
    // made there too.
    const char* names[] = {"Chains", "Lock", "LockOpen", "Entered"};
    for (std::size_t look = 0; look < looks.size(); ++look) looks[look] = FindPart(*button, names[look]);
  }
  for (const Ref<GameObject>& badge : ListImgStarLevel) {
    _starTotals.push_back(badge ? FindPart<Text>(*badge, "Text") : nullptr);
  }
  for (const Ref<GameObject>& panel : ListImgStageMap) {
    auto& buttons = _mapButtons.emplace_back();
    GameObject* grid = panel ? FindPart(*panel, "Maps/Grid") : nullptr;
    if (!grid) continue;
    for (GameObject* button : GRIVStarStageLevel::MapButtons(*grid)) {
      buttons.push_back({button, FindPart(*button, "Lock"), FindPart<Text>(*button, "Number")});
    }
  }
  if (lsImgNotification) {
    _txtNotification = FindPart<Text>(*lsImgNotification, "Text");
    _btnCloseNotification = FindPart(*lsImgNotification, "BtnClose");
  }
}

// Finds the map just before the first locked one: with 0 to 40 playable and 41 locked it is 40,
// whatever follows. It is the last index if none is locked, and -1 if map 0 is locked or there are
// no records.
void GRIVSelectStageLevel::_ComputeIndexStageMax() {
  const auto maps = DM::GetDataAllMap().lsInfoMap;
  _indexStageMax = static_cast<int>(maps.size()) - 1;
  for (int index = 0; index < static_cast<int>(maps.size()); ++index) {
    if (!Playable(maps, index)) {
      _indexStageMax = index - 1;
      break;
    }
  }
}

void GRIVSelectStageLevel::_UpdateStageMap() {
  _ComputeIndexStageMax();
  ChangeImageStageMap();
}

void GRIVSelectStageLevel::ChangeImageStageMap() {
  const auto maps = DM::GetDataAllMap().lsInfoMap;
  const auto stages = DM::GetDataCheckLevelMap().lsInfoSelectMap;
  const auto stars = DM::GetDataStageMap();
  for (int k = 0; k < kStages; ++k) {
    const int first = FirstIndex(k);
    const bool open = StageOpen(stages, k);
    if (k < static_cast<int>(ListImgStarLevel.size()) && ListImgStarLevel[k]) {
      ListImgStarLevel[k]->SetActive(open);
      if (open && _starTotals[static_cast<std::size_t>(k)]) {
        // The total is out of 105, which is 35 maps with up to 3 stars each.
        int sum = 0;
        for (int i = first; i < first + kMapsPerStage && i < static_cast<int>(stars.size()); ++i)
          sum += stars[i];
        _starTotals[static_cast<std::size_t>(k)]->SetText(std::to_string(sum) + "/105");
      }
    }
    // The map buttons of a closed stage stay as they are; they are filled by the refresh after the
    // stage opens.
    if (!open || k >= static_cast<int>(_mapButtons.size())) continue;
    const auto& buttons = _mapButtons[static_cast<std::size_t>(k)];
    for (int position = 0; position < static_cast<int>(buttons.size()); ++position) {
      const MapButtonParts& parts = buttons[static_cast<std::size_t>(position)];
      if (!parts.button) continue;
      GameObject& button = *parts.button;
      const int index = first + position;
      if (parts.number) parts.number->SetText("#" + std::to_string(index + 1));
      auto* animator = button.GetComponent<Animator>();
      // Progress has moved past this map, so its animation ends. The scale is set back because the
      // animator may stop in the middle of a change.
      if (animator && index != _indexStageMax && animator->enabled()) {
        animator->SetEnabled(false);
        button.transform().SetLocalScale({1, 1, 1});
      }
      if (!Playable(maps, index)) continue;
      if (auto* image = button.GetComponent<Image>(); image && selectMaps) {
        // From stage position 2 on, icons are numbered 35 lower than LevelMap: a LevelMap of 80
        // there takes icon 45.
        const int icon = maps[static_cast<std::size_t>(index)].LevelMap - (k >= 2 ? kMapsPerStage : 0);
        const auto& icons = selectMaps->ListIconSelectMap;
        if (icon >= 0 && icon < static_cast<int>(icons.size())) {
          image->SetSprite(icons[static_cast<std::size_t>(icon)]);
          image->type = Image::Type::Simple;
        }
        image->SetColor(Color::White());
      }
      if (parts.lock) parts.lock->SetActive(false);
      // The action keeps its own copy of index, as it runs long after the loop. It stores the time
      // before OnClickSelectLevelMap looks at the lives, so a press without a life stores it too.
      SetClick(button, WhileAlive(*this, [index](GRIVSelectStageLevel& self) {
                 DM::SetTimeDoneMap(NowTicks());
                 self.OnClickSelectLevelMap(index);
               }));
      if (animator && index == _indexStageMax) {
        animator->SetEnabled(true);
        animator->Play(kScaleStage);
      }
    }
  }
}

// Brings the stage buttons in line with the records, then shows the strip with the panels and any
// popup hidden.
void GRIVSelectStageLevel::OpenSelectStageLevel() {
  CheckLevelMap();
  if (lsMapStage) lsMapStage->SetActive(true);
  for (const auto& panel : ListImgStageMap) {
    if (panel) panel->SetActive(false);
  }
  _HidePopup();
}

// Works in two passes. The first makes the first map of each open stage playable and saves if that
// changed anything; the second picks a look and an action for each stage button, reading the
// corrected copy of the maps.
void GRIVSelectStageLevel::CheckLevelMap() {
  const auto stages = DM::GetDataCheckLevelMap().lsInfoSelectMap;
  auto maps = DM::GetDataAllMap();
  bool changed = false;
  for (int k = 0; k < kStages; ++k) {
    const int first = FirstIndex(k);
    if (StageOpen(stages, k) && first < static_cast<int>(maps.lsInfoMap.size()) &&
        !Playable(maps.lsInfoMap, first)) {
      maps.lsInfoMap[static_cast<std::size_t>(first)].BlockMap = true;
      changed = true;
    }
  }
  if (changed) DM::SaveAllMap(maps);

  for (int k = 0; k < kStages && k < static_cast<int>(ListBtnLevel.size()); ++k) {
    if (!ListBtnLevel[k]) continue;
    GameObject& button = *ListBtnLevel[k];
    if (StageOpen(stages, k)) {
      _ShowChain(k, EMUM_CHAIN::UnBlockChain);
      _WireEnter(k);
    } else if (Playable(maps.lsInfoMap, FirstIndex(k) - 1)) {
      // Stage position 1 gets here once index 34, the last map of the stage before, is playable.
      // Position 0 asks for index -1 and so never does.
      _ShowChain(k, EMUM_CHAIN::OpenChain);
      // The press itself just shows the popup; the stage is unlocked when the popup is closed. The
      // close button is shared by all stages, so each press gives it the action for its own k.
      SetClick(button, WhileAlive(*this, [k](GRIVSelectStageLevel& self) {
                 self._PlaySound();
                 self._ShowPopup(kTextUnlocked);
                 DM::SetShowAnimationStage(false);
                 if (self._btnCloseNotification) {
                   SetClick(*self._btnCloseNotification,
                            WhileAlive(self, [k](GRIVSelectStageLevel& stage) { stage._UnlockStage(k); }));
                 }
               }));
    } else {
      _ShowChain(k, EMUM_CHAIN::BlockChain);
      SetClick(button, WhileAlive(*this, [k](GRIVSelectStageLevel& self) {
                 self._PlaySound();
                 // FirstIndex(k) is also the shown number of the last map of the stage before:
                 // position 2 names level 70, which is index 69.
                 self._ShowPopup(std::string(kTextFinishLevel) + " " + std::to_string(FirstIndex(k)));
                 if (self._btnCloseNotification) {
                   SetClick(*self._btnCloseNotification, WhileAlive(self, [](GRIVSelectStageLevel& stage) {
                     stage._PlaySound();
                     stage._HidePopup();
                   }));
                 }
               }));
    }
  }
}

void GRIVSelectStageLevel::_WireEnter(int k) {
  if (k >= static_cast<int>(ListBtnLevel.size()) || !ListBtnLevel[k]) return;
  SetClick(*ListBtnLevel[k], WhileAlive(*this, [k](GRIVSelectStageLevel& self) {
    self._PlaySound();
    self._OnClickButtonLevel(k, false);
  }));
}

void GRIVSelectStageLevel::_UnlockStage(int k) {
  _PlaySound();
  _HidePopup();
  _OnClickButtonLevel(k, false);
  auto stages = DM::GetDataCheckLevelMap();
  if (k < static_cast<int>(stages.lsInfoSelectMap.size())) {
    auto& entry = stages.lsInfoSelectMap[static_cast<std::size_t>(k)];
    // LevelSelectMap counts from 1, so the record at position 2 must hold 3 to be opened. An
    // already open one is not saved again.
    if (!entry.BlockSelectMap && entry.LevelSelectMap == k + 1) {
      entry.BlockSelectMap = true;
      DM::SaveCheckLevelMap(stages);
    }
  }
  auto maps = DM::GetDataAllMap();
  const int first = FirstIndex(k);
  if (first < static_cast<int>(maps.lsInfoMap.size())) {
    maps.lsInfoMap[static_cast<std::size_t>(first)].BlockMap = true;
    DM::SaveAllMap(maps);
    Log::Debug() << "Unlock success level = " << first;
  }
  // Comes after both saves, because it reads the records afresh to find the furthest map and wire
  // the newly playable button.
  _UpdateStageMap();
  // _ShowEnteredLook changes the visible parts alone, so the state that chainOf reports is set
  // here.
  _chains[static_cast<std::size_t>(k)] = EMUM_CHAIN::UnBlockChain;
  _ShowEnteredLook(k);
  // From now on the button enters the stage, not the unlocking popup again.
  _WireEnter(k);
}

void GRIVSelectStageLevel::_OnClickButtonLevel(int k, bool alwaysStoreTimer) {
  const int check = k == 0 ? 0 : FirstIndex(k) - 1;
  // Nothing is stored while IsTimeDoneStage is true. Otherwise the time is stored on request, or
  // when the checked map is locked: index 69 for position 2, and the stage's own first map for
  // position 0.
  if (!DM::IsTimeDoneStage() && (alwaysStoreTimer || !Playable(DM::GetDataAllMap().lsInfoMap, check))) {
    DM::SetTimeDoneStage(NowTicks());
  }
  // The profile and the tracked button name count stages from 1, while k counts from 0.
  DM::SetIndexStage(k + 1);
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton(ButtonName(k + 1), "CLICK", 1);
  if (lsMapStage) lsMapStage->SetActive(false);
  if (k < static_cast<int>(ListImgStageMap.size()) && ListImgStageMap[k]) ListImgStageMap[k]->SetActive(true);
}

// Takes a stage number, not a position: 3 opens the panel at position 2. Numbers outside 1 to 12
// are ignored.
void GRIVSelectStageLevel::AutoLoadToSelectLevels(int stage) {
  if (stage < 1 || stage > kStages) return;
  _OnClickButtonLevel(stage - 1, true);
}

void GRIVSelectStageLevel::_ShowChain(int k, EMUM_CHAIN chain) {
  _chains[static_cast<std::size_t>(k)] = chain;
  if (k >= static_cast<int>(_stageLooks.size())) return;
  // Same order as the names in _FindParts. OpenChain gives {true, false, true, false}: the chains
  // with the opened lock.
  const bool shown[4] = {chain != EMUM_CHAIN::UnBlockChain, chain == EMUM_CHAIN::BlockChain,
                         chain == EMUM_CHAIN::OpenChain, chain == EMUM_CHAIN::UnBlockChain};
  const StageLooks& looks = _stageLooks[static_cast<std::size_t>(k)];
  for (std::size_t look = 0; look < looks.size(); ++look) {
    if (looks[look]) looks[look]->SetActive(shown[look]);
  }
}

void GRIVSelectStageLevel::_ShowEnteredLook(int k) {
  if (k >= static_cast<int>(_stageLooks.size())) return;
  const StageLooks& looks = _stageLooks[static_cast<std::size_t>(k)];
  for (std::size_t look = 0; look < looks.size(); ++look) {
    if (looks[look]) looks[look]->SetActive(look == 3);
  }
}

void GRIVSelectStageLevel::ShowAnimationButtonStage(bool isShow, int indexStage) {
  // indexStage is the position before the button that is animated, so 0 to 10 are valid and the
  // last stage has no follower.
  if (indexStage < 0 || indexStage > kStages - 2) return;
  const int position = indexStage + 1;
  if (position >= static_cast<int>(ListBtnLevel.size()) || !ListBtnLevel[position]) return;
  if (auto* animator = ListBtnLevel[position]->GetComponent<Animator>())
    animator->SetBool(kAttention, isShow);
}

bool GRIVSelectStageLevel::IsOpenAnimationStage() const {
  const auto maps = DM::GetDataAllMap().lsInfoMap;
  // With no locked map this stays at 420, which is not an attention index, so the answer is false.
  // A first locked map at 70 gives true: the two stages before it are playable to their end.
  int firstLocked = kMaps;
  for (int index = 0; index < static_cast<int>(maps.size()); ++index) {
    if (!Playable(maps, index)) {
      firstLocked = index;
      break;
    }
  }
  return IsAttentionIndex(firstLocked);
}

// Closes the first panel found open and returns to the strip; with none open it does nothing and
// plays no sound.
void GRIVSelectStageLevel::OnClickBackSelectLevel() {
  for (const auto& panel : ListImgStageMap) {
    if (panel && panel->activeSelf()) {
      _PlaySound();
      panel->SetActive(false);
      if (lsMapStage) lsMapStage->SetActive(true);
      return;
    }
  }
}

void GRIVSelectStageLevel::OnClickSelectLevelMap(int indexLevel) {
  if (DM::Life() <= 0) {
    _PlaySound();
    if (_menuManager) _menuManager->BtnOnPopUpLife();
    return;
  }
  // Set by the first accepted press and not cleared in this class, so further presses during the
  // load cannot start another. A press refused for lack of a life returns earlier and can be
  // repeated.
  if (_isLoad) return;
  _isLoad = true;
  DM::SetIsModePlay(static_cast<int>(ModePlay::Classic));
  _PlaySound();
  // Must be stored before the routine starts, since the load request names just the scene and not
  // the map.
  DM::SetLevelFlag(indexLevel);
  StartRoutine(_LoadScenePlay());
}

// Looks at the load once a frame instead of blocking, so the menu keeps running until the scene is
// ready.
Routine GRIVSelectStageLevel::_LoadScenePlay() {
  const auto load = engine().scenes().LoadSceneAsync(GRIVFlashScene::ScenePlay());
  while (!load->isDone) co_await NextFrame();
}

// Sets the text but not the close button's action, which the caller has to wire for its own case.
void GRIVSelectStageLevel::_ShowPopup(const std::string& text) {
  if (lsBlackGround) lsBlackGround->SetActive(true);
  if (!lsImgNotification) return;
  lsImgNotification->SetActive(true);
  if (_txtNotification) _txtNotification->SetText(text);
}

void GRIVSelectStageLevel::_HidePopup() {
  if (lsImgNotification) lsImgNotification->SetActive(false);
  if (lsBlackGround) lsBlackGround->SetActive(false);
}

void GRIVSelectStageLevel::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

}  // namespace orv
