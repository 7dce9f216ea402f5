/*
 * Runs the menu scene: Start prepares the profile and picks the first panel, and the button
 * handlers then swap panels through short coroutines. An opening passes _Guard, which takes the
 * _isDelay lock, and then waits, plays the sound, hides the main buttons and shows its panel.
 * Closing goes the other way and releases the lock. The profile flags for a return from battle and
 * for a map move carry the state between scenes; they are cleared when acted on, so that the next
 * arrival does not repeat the step.
 */
#include "menus/GRIVGameMenuManager.h"

#include "audio/GRIVSoundManager.h"
#include "backend/IOManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVLoadingGame.h"
#include "menus/GRIVMoreGame.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/GRIVShowGameOther.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVProfileKeys.h"
#include "services/GRIVLeaderBoardManager.h"
#include "shop/GRIVAdsManager.h"
#include "shop/GRIVShopControll.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
using K = GRIVProfileKeys;
}  // namespace

// FirstPlayGame must run before the rest: on a first launch it grants the gold that is shown below
// and resets the counters. The lives popup comes last and needs no lock, so it can appear along
// with a panel opened by CheckMapLevelStage.
void GRIVGameMenuManager::Start() {
  GRIVLoadingGame::NoteMenuShown(time().unscaledTime);
  if (!GRIVAdsManager::IsInit(engine())) GRIVAdsManager::InitAds(engine());
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.ChangeBackGroundMusic(GRIVMusicEnum::MAINMENU);
  sound.PlayBackGround();
  FirstPlayGame();
  CheckMapLevelStage();
  ChangeTextGold(DM::GetGoldPlayer());
  if (DM::Life() <= 0) BtnOnPopUpLife();
}

// The first three resets happen on each call. The starting stock, 500 gold among it, is given only
// while the FirstPlayGame key is missing; the key is written at the end of that block, so later
// arrivals keep what the player has.
void GRIVGameMenuManager::FirstPlayGame() {
  DM::SetLifePlayer(2);
  DM::SetScoreNow(0);
  DM::SetTempIndex(0);
  IOManager& store = IOManager::Instance();
  if (!store.HasKey(K::FirstPlayGame.name)) {
    DM::setReviavalTank(0);
    store.Set(K::LevelTankPlayer.name, "1", false);
    DM::SetMusic(true);
    DM::SetSound(true);
    DM::SetAmountItemShovel(3);
    DM::SetAmountItemShield(3);
    DM::SetAmountItemStar(3);
    DM::SetAmountItemHelper(1);
    DM::SetGoldPlayer(500);
    store.Set(K::FirstPlayGame.name, true, false);
  }
  store.SaveAll();
}

// The checks go by priority. Ten wins or more open the rating popup and restart the count; a
// pending map move only sets _IsRating, which _ClosePopupRatting reads; the return to the
// selection is tried last. After the first two, the load-back flag stays set, so closing the
// rating popup can still act on it.
void GRIVGameMenuManager::CheckMapLevelStage() {
  if (DM::getWinGame() >= 10) {
    OpenPopupRatting();
    DM::setWinGame(0);
    if (DM::GetMoveMapGame()) _IsRating = true;
    return;
  }
  if (DM::GetMoveMapGame()) {
    _IsRating = true;
    return;
  }
  if (DM::IsLoadBackGame()) _OpenStageOf(true);
}

// Back from a battle: the selection at once, on the stage the player came from (for the campaign only, unless
// every mode is asked for); without a stage entered the strip shows.
void GRIVGameMenuManager::_OpenStageOf(bool classicOnly) {
  // Read first: showing the mode list puts the campaign back as the mode of the next start.
  const bool enterStage = !classicOnly || DM::IsModePlay() == static_cast<int>(ModePlay::Classic);
  DM::SetIsLoadBackGame(false);
  _ShowMain(false);
  if (objectSelectStage) objectSelectStage->SetActive(true);
  if (!_selectStageLevel) return;
  _selectStageLevel->OpenSelectStageLevel();
  if (enterStage) _selectStageLevel->AutoLoadToSelectLevels(DM::IndexStage());
}

// Takes the lock, or returns false if it is held. It is released by _ClosePanel and
// ClosePressButtonMoreGame, so it stays held while the panel is open, not just during the delay. A
// new guarded opening needs a closing that releases it.
bool GRIVGameMenuManager::_Guard() {
  if (_isDelay) return false;
  _isDelay = true;
  return true;
}

// Only the height changes; x is kept and z becomes 0.
void GRIVGameMenuManager::_MoveCursor(float height) {
  if (!imgtankAnimation) return;
  const Vec3 at = imgtankAnimation->transform().localPosition();
  imgtankAnimation->transform().SetLocalPosition({at.x, height, 0});
}

void GRIVGameMenuManager::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

void GRIVGameMenuManager::_ShowMain(bool shown) {
  if (objectMenu) objectMenu->SetActive(shown);
  if (_showGameOther) _showGameOther->UpdateFlagShowIcon(shown);
}

void GRIVGameMenuManager::OpenSelectStage() {
  if (!_Guard()) return;
  _MoveCursor(kCursorStage);
  StartRoutine(_OpenSelectStage(timeLoading));
}

// The button passes timeLoading as the wait, while the way from the rating popup passes 0. The
// button animation is set up before the selection opens.
Routine GRIVGameMenuManager::_OpenSelectStage(float wait) {
  co_await WaitForSeconds(wait);
  _PlaySound();
  _ShowMain(false);
  if (objectSelectStage) objectSelectStage->SetActive(true);
  if (!_selectStageLevel) co_return;
  if (DM::GetShowAnimationStage()) {
    _selectStageLevel->ShowAnimationButtonStage(_selectStageLevel->IsOpenAnimationStage(),
                                                DM::GetLevelStageGame());
  }
  _selectStageLevel->OpenSelectStageLevel();
}

// Closing does not ask for the lock, since the opening still holds it; _Guard here would block the
// close.
void GRIVGameMenuManager::CloseSelectStage() {
  _MoveCursor(kCursorStage);
  StartRoutine(_ClosePanel(objectSelectStage));
}

void GRIVGameMenuManager::OpenPopupSetting() {
  if (!_Guard()) return;
  _MoveCursor(kCursorSetting);
  StartRoutine(_OpenPanel(objectSetting));
}

void GRIVGameMenuManager::ClosePopupSetting() {
  _MoveCursor(kCursorSetting);
  StartRoutine(_ClosePanel(objectSetting));
}

void GRIVGameMenuManager::OpenPopupRatting() {
  if (!_Guard()) return;
  _MoveCursor(kCursorRatting);
  StartRoutine(_OpenPanel(objectRatting));
}

void GRIVGameMenuManager::ClosePopupRatting() {
  _MoveCursor(kCursorRatting);
  StartRoutine(_ClosePopupRatting());
}

// The panel is taken by value, so the coroutine keeps its own reference across the wait, and it is
// tested after the wait because the object may be gone by then.
Routine GRIVGameMenuManager::_OpenPanel(Ref<GameObject> panel) {
  co_await WaitForSeconds(timeLoading);
  _PlaySound();
  _ShowMain(false);
  if (panel) panel->SetActive(true);
}

// The lock is released last, after the main buttons are back, so no guarded opening starts halfway
// through.
Routine GRIVGameMenuManager::_ClosePanel(Ref<GameObject> panel) {
  co_await WaitForSeconds(timeLoading);
  _PlaySound();
  if (panel) panel->SetActive(false);
  _ShowMain(true);
  _isDelay = false;
}

// Waits for the whole close first, which shows the main menu and frees the lock. A pending map
// move then goes before a return from battle, unless GetIsPlayGameShowRating is set; the return
// here opens the stage in any mode.
Routine GRIVGameMenuManager::_ClosePopupRatting() {
  co_await _ClosePanel(objectRatting);
  if (_IsRating && !DM::GetIsPlayGameShowRating()) {
    OpenStageNowAfterRating();
  } else if (DM::IsLoadBackGame()) {
    _OpenStageOf(false);
  }
}

void GRIVGameMenuManager::OpenStageNowAfterRating() {
  StartRoutine(_OpenSelectStage(0));
  if (_selectStageLevel) _selectStageLevel->ShowAnimationButtonStage(true, DM::GetLevelStageGame());
  DM::SetMoveMapGame(false);
}

void GRIVGameMenuManager::OpenPopupShopping() {
  if (!_Guard()) return;
  StartRoutine(_OpenShopping());
}

Routine GRIVGameMenuManager::_OpenShopping() {
  co_await WaitForSeconds(timeLoading);
  _PlaySound();
  _ShowMain(false);
  if (_popupShopping) _popupShopping->SetActive(true);
  if (_shopControll) _shopControll->ShowPage(0);
}

// The gold is read again because it may have changed in the shop.
void GRIVGameMenuManager::ClosePopupShopping() {
  ChangeTextGold(DM::GetGoldPlayer());
  StartRoutine(_ClosePanel(_popupShopping));
}

void GRIVGameMenuManager::_BtnBuyAtSelectMap() {
  _MoveCursor(kCursorBuyAtSelectMap);
  StartRoutine(_BuyAtSelectMap());
}

// Three waits in a row: with timeLoading at 0.25 the selection closes after 0.25 s, the shop opens
// at 0.5 s and its page is chosen at 0.75 s. The page comes after SetActive, once the popup is up.
Routine GRIVGameMenuManager::_BuyAtSelectMap() {
  co_await WaitForSeconds(timeLoading);
  _PlaySound();
  if (objectSelectStage) objectSelectStage->SetActive(false);
  co_await WaitForSeconds(timeLoading);
  if (_popupShopping) _popupShopping->SetActive(true);
  co_await WaitForSeconds(timeLoading);
  if (_shopControll) _shopControll->_ShowShop(1);
}

// At kMaxLife lives or more the lives popup opens in place of the shop.
void GRIVGameMenuManager::BtnGoShopItem() {
  if (DM::Life() > DM::kMaxLife - 1) {
    BtnOnPopUpLife();
    return;
  }
  BtnGoShopItemNonLife();
}

void GRIVGameMenuManager::BtnGoShopItemNonLife() {
  if (_popupLife) _popupLife->SetActive(false);
  StartRoutine(_GoShopItem());
}

// May start from several places, so it hides whichever panels are open before the shop appears,
// with the same spacing as _BuyAtSelectMap. Closing the shop later releases the lock if one of
// those panels had taken it.
Routine GRIVGameMenuManager::_GoShopItem() {
  co_await WaitForSeconds(timeLoading);
  _PlaySound();
  _ShowMain(false);
  for (const Ref<GameObject>& panel : {objectSelectStage, objectSetting, objectRatting, objectMoreGame,
                                       _PopupNotifyLeaderBroad, objectBackGroundWatting}) {
    if (panel) panel->SetActive(false);
  }
  co_await WaitForSeconds(timeLoading);
  if (_popupShopping) _popupShopping->SetActive(true);
  co_await WaitForSeconds(timeLoading);
  if (_shopControll) _shopControll->_ShowShop(0);
}

void GRIVGameMenuManager::ShowPopupWatting(bool value) {
  if (objectBackGroundWatting) objectBackGroundWatting->SetActive(value);
}

void GRIVGameMenuManager::_BtnConstruction() {
  _PlaySound();
  _MoveCursor(kCursorConstruction);
  engine().scenes().LoadScene(GRIVFlashScene::SceneConstruction());
}

// The callback gets the menu as an argument from WhileAlive instead of capturing this, as the
// answer may come later.
void GRIVGameMenuManager::OnPressButtonLeaderBoard() {
  _PlaySound();
  GRIVLeaderBoardManager::Instance(engine()).ShowLeaderBoard(
      WhileAlive(*this, [](GRIVGameMenuManager& self) { self.ShowPopupNotify(true); }));
}

// The panel opens over the main buttons at once; the promotion button hides while it is up.
void GRIVGameMenuManager::OnPressButtonMoreGame() {
  if (!_Guard()) return;
  _PlaySound();
  if (_showGameOther) _showGameOther->UpdateFlagShowIcon(false);
  if (objectMoreGame) objectMoreGame->SetActive(true);
  if (_moreGame) _moreGame->InitUIiconGame();
}

// Does not go through _ClosePanel, so it has to release the lock itself.
void GRIVGameMenuManager::ClosePressButtonMoreGame() {
  if (objectMoreGame) objectMoreGame->SetActive(false);
  if (_showGameOther) _showGameOther->UpdateFlagShowIcon(true);
  _isDelay = false;
}

void GRIVGameMenuManager::ShowPopupNotify(bool isShow) {
  if (_PopupNotifyLeaderBroad) _PopupNotifyLeaderBroad->SetActive(isShow);
}

void GRIVGameMenuManager::BtnOnPopUpLife() {
  if (_popupLife) _popupLife->SetActive(true);
}

void GRIVGameMenuManager::ClosePopUpLife() {
  _PlaySound();
  if (_popupLife) _popupLife->SetActive(false);
}

void GRIVGameMenuManager::ChangeTextGold(int gold) {
  if (_txtGoldMenu) _txtGoldMenu->SetText(std::to_string(gold));
}

}  // namespace orv
