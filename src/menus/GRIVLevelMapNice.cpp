/*
 * Builds the row of picture-map buttons and starts the battle scene for the one pressed. Awake
 * fixes the number of maps, creates and sizes the buttons, then switches on the scroll view's rect
 * component. Each button calls _PlayLevels, which passes the choice to the battle scene through
 * the profile. The virtual steps let a derived list change its count, its tiles and what it
 * records while keeping this flow.
 */
#include "menus/GRIVLevelMapNice.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "menus/GRIVButtonLevel.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVRectMapNice.h"
#include "menus/GRIVStarButtonLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/device/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}

void GRIVLevelMapNice::Awake() {
  // The count must come first, because the filling loop and the content width both use countMap.
  _SetCountMap();
  _InitInfoButtons();
  _EnabledRectMap();
}

void GRIVLevelMapNice::_SetCountMap() {
  countMap = kCountMap;
  auto stars = DM::DataStarMapNice();
  // Pads a shorter star list with zeros and stores it: 12 entries become 17, the first 12
  // unchanged. A longer list is left alone.
  if (static_cast<int>(stars.size()) < countMap) {
    stars.resize(static_cast<std::size_t>(countMap), 0);
    DM::SetDataStarMapNice(stars);
  }
}

void GRIVLevelMapNice::_InitInfoButtons() {
  if (!scrollView || !scrollView->content || !btnLevels) return;
  for (int j = 0; j < countMap; ++j) {
    GameObject& object = engine().Instantiate(btnLevels, &scrollView->content->gameObject());
    if (auto* button = object.GetComponent<GRIVButtonLevel>()) _InitButtonLevels(*button, j);
  }
  _SizeContent(countMap);
}

void GRIVLevelMapNice::_InitButtonLevels(GRIVButtonLevel& button, int index) {
  const auto& stars = DM::DataStarMapNice();
  const auto j = static_cast<std::size_t>(index);
  if (button.Text) button.Text->SetText(std::string(GRIVConfig::SAVE_MAP_NICE::NAME_AWESOME_MAP[j]));
  if (button.Image && j < lsSprites.size()) button.Image->SetSprite(lsSprites[j]);
  if (button.StarLevel) button.StarLevel->ShowStars(j < stars.size() ? stars[j] : 0);
  if (button.Button) {
    // Drops listeners already on the button, so one press starts one map.
    button.Button->onClick.RemoveAllListeners();
    button.Button->onClick.AddListener(
        WhileAlive(*this, [number = index + 1](GRIVLevelMapNice& self) { self._PlayLevels(number); }));
  }
}

void GRIVLevelMapNice::_SizeContent(int count) {
  if (!scrollView || !scrollView->content) return;
  RectTransform& content = *scrollView->content;
  const auto* group = content.GetComponent<LayoutGroup>();
  const float spacing = group ? group->spacing : 0;
  const float padding = group ? group->padding.left + group->padding.right : 0;
  // One gap fewer than cells: 17 buttons of 250 with spacing 10 and padding 20 in all give 4250 +
  // 160 + 20 = 4430.
  content.sizeDelta.x =
      pixelWidthButton * static_cast<float>(count) + spacing * static_cast<float>(count - 1) + padding;
  content.SetAnchoredPosition({content.sizeDelta.x / 2, content.anchoredPosition().y});
}

void GRIVLevelMapNice::_EnabledRectMap() {
  if (!scrollView) return;
  if (auto* rect = scrollView->GetComponent<GRIVRectMapNice>(); rect && !rect->enabled())
    rect->SetEnabled(true);
}

void GRIVLevelMapNice::_ModePlayAndLevels(int number) {
  DM::SetIsModePlay(static_cast<int>(ModePlay::MapNice));
  // Map numbers start at 1 here; anything outside 1 to 17 becomes map 1.
  DM::SetIndexNiceMap(number >= 1 && number <= kCountMap ? number : 1);
}

void GRIVLevelMapNice::_PlayLevels(int number) {
  auto& sound = GRIVSoundManager::Instance(engine());
  if (DM::Life() <= 0) {
    sound.PlayEffect(GRIVSoundEnum::BUTTON);
    if (menuManager) menuManager->BtnOnPopUpLife();
    return;
  }
  // A second press while the scene is loading stops here, so it can't change the recorded map.
  if (_isLoad) return;
  _isLoad = true;
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  // The mode and map are stored before the load is requested, so they are in the profile by the
  // time the new scene starts.
  _ModePlayAndLevels(number);
  DM::SetTimeDoneMap(std::to_string(WallClock::NowTicks()));
  engine().scenes().LoadScene(GRIVFlashScene::ScenePlay());
}

}  // namespace orv
