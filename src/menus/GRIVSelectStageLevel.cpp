#include "menus/GRIVSelectStageLevel.h"

#include <cstdio>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVListIconSelectMap.h"
#include "menus/GRIVStarStageLevel.h"
#include "platform/core/Engine.h"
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
  return stagePosition * GRIVSelectStageLevel::kMapsPerStage;
}

// The campaign indices whose stage's attention is shown (35, 70, 105, 140, 175).
bool IsAttentionIndex(int index) {
  return index == 35 || index == 70 || index == 105 || index == 140 || index == 175;
}

std::string ButtonName(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "BUTTON_STAGE_%02d", stage);
  return name;
}

bool Playable(const std::vector<DM::INFO_MAP>& maps, int index) {
  return index >= 0 && index < static_cast<int>(maps.size()) &&
         maps[static_cast<std::size_t>(index)].BlockMap;
}

bool StageOpen(const std::vector<DM::INFO_SELECT_MAP>& stages, int stagePosition) {
  return stagePosition < static_cast<int>(stages.size()) &&
         stages[static_cast<std::size_t>(stagePosition)].BlockSelectMap;
}

void SetClick(GameObject& object, std::function<void()> action) {
  if (auto* button = object.GetComponent<Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  }
}

}  // namespace

void GRIVSelectStageLevel::Awake() {
  _ComputeIndexStageMax();
  ChangeImageStageMap();
}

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
      GameObject& badge = *ListImgStarLevel[k];
      badge.SetActive(open);
      if (open && badge.childCount() > 0) {
        int sum = 0;
        for (int i = first; i < first + kMapsPerStage && i < static_cast<int>(stars.size()); ++i)
          sum += stars[i];
        if (auto* text = badge.GetChild(0).GetComponent<Text>()) text->SetText(std::to_string(sum) + "/105");
      }
    }
    if (!open || k >= static_cast<int>(ListImgStageMap.size()) || !ListImgStageMap[k]) continue;
    GameObject& panel = *ListImgStageMap[k];
    if (panel.childCount() == 0 || panel.GetChild(0).childCount() == 0) continue;
    const auto buttons = GRIVStarStageLevel::MapButtons(panel.GetChild(0).GetChild(0));
    for (int position = 0; position < static_cast<int>(buttons.size()); ++position) {
      GameObject& button = *buttons[static_cast<std::size_t>(position)];
      const int index = first + position;
      if (button.childCount() > 4) {
        if (auto* number = button.GetChild(4).GetComponent<Text>())
          number->SetText("#" + std::to_string(index + 1));
      }
      auto* animator = button.GetComponent<Animator>();
      if (animator && index != _indexStageMax && animator->enabled()) {
        animator->SetEnabled(false);
        button.transform().SetLocalScale({1, 1, 1});
      }
      if (!Playable(maps, index)) continue;
      if (auto* image = button.GetComponent<Image>(); image && selectMaps) {
        const int icon = maps[static_cast<std::size_t>(index)].LevelMap - (k >= 2 ? kMapsPerStage : 0);
        const auto& icons = selectMaps->ListIconSelectMap;
        if (icon >= 0 && icon < static_cast<int>(icons.size())) {
          image->SetSprite(icons[static_cast<std::size_t>(icon)]);
          image->type = Image::Type::Simple;
        }
        image->SetColor(Color::White());
      }
      if (button.childCount() > 0) button.GetChild(0).SetActive(false);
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

void GRIVSelectStageLevel::OpenSelectStageLevel() {
  CheckLevelMap();
  if (lsMapStage) lsMapStage->SetActive(true);
  for (const auto& panel : ListImgStageMap) {
    if (panel) panel->SetActive(false);
  }
  _HidePopup();
}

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
      _ShowChain(k, EMUM_CHAIN::OpenChain);
      SetClick(button, WhileAlive(*this, [k](GRIVSelectStageLevel& self) {
                 self._PlaySound();
                 self._ShowPopup(kTextUnlocked);
                 DM::SetShowAnimationStage(false);
                 if (self.lsImgNotification && self.lsImgNotification->childCount() > 2) {
                   SetClick(self.lsImgNotification->GetChild(2),
                            WhileAlive(self, [k](GRIVSelectStageLevel& stage) { stage._UnlockStage(k); }));
                 }
               }));
    } else {
      _ShowChain(k, EMUM_CHAIN::BlockChain);
      SetClick(button, WhileAlive(*this, [k](GRIVSelectStageLevel& self) {
                 self._PlaySound();
                 self._ShowPopup(std::string(kTextFinishLevel) + " " + std::to_string(FirstIndex(k)));
                 if (self.lsImgNotification && self.lsImgNotification->childCount() > 2) {
                   SetClick(self.lsImgNotification->GetChild(2),
                            WhileAlive(self, [](GRIVSelectStageLevel& stage) {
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
  _UpdateStageMap();
  _chains[static_cast<std::size_t>(k)] = EMUM_CHAIN::UnBlockChain;
  _ShowEnteredLook(k);
  // From now on the button enters the stage, not the unlocking popup again.
  _WireEnter(k);
}

void GRIVSelectStageLevel::_OnClickButtonLevel(int k, bool alwaysStoreTimer) {
  const int check = k == 0 ? 0 : FirstIndex(k) - 1;
  if (!DM::IsTimeDoneStage() && (alwaysStoreTimer || !Playable(DM::GetDataAllMap().lsInfoMap, check))) {
    DM::SetTimeDoneStage(NowTicks());
  }
  DM::SetIndexStage(k + 1);
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton(ButtonName(k + 1), "CLICK", 1);
  if (lsMapStage) lsMapStage->SetActive(false);
  if (k < static_cast<int>(ListImgStageMap.size()) && ListImgStageMap[k]) ListImgStageMap[k]->SetActive(true);
}

void GRIVSelectStageLevel::AutoLoadToSelectLevels(int stage) {
  if (stage < 1 || stage > kStages) return;
  _OnClickButtonLevel(stage - 1, true);
}

void GRIVSelectStageLevel::_ShowChain(int k, EMUM_CHAIN chain) {
  _chains[static_cast<std::size_t>(k)] = chain;
  if (k >= static_cast<int>(ListBtnLevel.size()) || !ListBtnLevel[k]) return;
  GameObject& button = *ListBtnLevel[k];
  if (button.childCount() < 4) return;
  const bool shown[4] = {chain != EMUM_CHAIN::UnBlockChain, chain == EMUM_CHAIN::BlockChain,
                         chain == EMUM_CHAIN::OpenChain, chain == EMUM_CHAIN::UnBlockChain};
  for (std::size_t child = 0; child < 4; ++child) button.GetChild(child).SetActive(shown[child]);
}

void GRIVSelectStageLevel::_ShowEnteredLook(int k) {
  if (k >= static_cast<int>(ListBtnLevel.size()) || !ListBtnLevel[k] || ListBtnLevel[k]->childCount() < 4)
    return;
  for (std::size_t child = 0; child < 4; ++child) ListBtnLevel[k]->GetChild(child).SetActive(child == 3);
}

void GRIVSelectStageLevel::ShowAnimationButtonStage(bool isShow, int indexStage) {
  if (indexStage < 0 || indexStage > kStages - 2) return;
  const int position = indexStage + 1;
  if (position >= static_cast<int>(ListBtnLevel.size()) || !ListBtnLevel[position]) return;
  if (auto* animator = ListBtnLevel[position]->GetComponent<Animator>())
    animator->SetBool(kAttention, isShow);
}

bool GRIVSelectStageLevel::IsOpenAnimationStage() const {
  const auto maps = DM::GetDataAllMap().lsInfoMap;
  int firstLocked = kMaps;
  for (int index = 0; index < static_cast<int>(maps.size()); ++index) {
    if (!Playable(maps, index)) {
      firstLocked = index;
      break;
    }
  }
  return IsAttentionIndex(firstLocked);
}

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
  if (_isLoad) return;
  _isLoad = true;
  DM::SetIsModePlay(static_cast<int>(ModePlay::Classic));
  _PlaySound();
  DM::SetLevelFlag(indexLevel);
  StartRoutine(_LoadScenePlay());
}

Routine GRIVSelectStageLevel::_LoadScenePlay() {
  const auto load = engine().scenes().LoadSceneAsync(GRIVFlashScene::ScenePlay());
  while (!load->isDone) co_await NextFrame();
}

void GRIVSelectStageLevel::_ShowPopup(const std::string& text) {
  if (lsBlackGround) lsBlackGround->SetActive(true);
  if (!lsImgNotification) return;
  lsImgNotification->SetActive(true);
  if (lsImgNotification->childCount() > 1) {
    if (auto* label = lsImgNotification->GetChild(1).GetComponent<Text>()) label->SetText(text);
  }
}

void GRIVSelectStageLevel::_HidePopup() {
  if (lsImgNotification) lsImgNotification->SetActive(false);
  if (lsBlackGround) lsBlackGround->SetActive(false);
}

void GRIVSelectStageLevel::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

}  // namespace orv
