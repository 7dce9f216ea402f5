/*
 * Runs one match from its first frame to the change of scene: it sets up the stage, serves the
 * fire and pause controls, and settles the match as won or lost. Whichever of isWin and isGameOver
 * is set first makes the handlers of the other outcome return early. A loss can pass through a
 * video offer, whose result arrives by the ads events joined in OnEnable. The exits adjust the
 * progress stored in GRIVDataManager and end in _Leave, which waits for an ad that is showing.
 */
#include "match/GRIVGamePlayManager.h"

#include <algorithm>
#include <utility>

#include "audio/GRIVSoundManager.h"
#include "audio/GRIVVibrationManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVControl.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVPlayer.h"
#include "match/FloatingText.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVTankManager.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/FindPart.h"
#include "platform/core/WhileAlive.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVLeaderBoardManager.h"
#include "shop/GRIVAdsManager.h"

namespace orv {

using D = GRIVDataManager;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Gives a button one listener, replacing what it had.
void Listen(const Ref<Button>& button, std::function<void()> listener) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(listener));
}

template <class T>
Ref<T> PartOf(const Ref<GameObject>& owner, std::string_view path) {
  return owner ? FindPart<T>(*owner, path) : nullptr;
}

}  // namespace

void GRIVGamePlayManager::_ResetMatchCounters() {
  D::SetCountFireBullet(0);
  D::SetCountStopGame(0);
  D::SetCountContinueGame(0);
  D::SetCountItemBomb(0);
  D::SetCountItemClock(0);
  D::SetCountItemGun(0);
  D::SetCountItemLife(0);
  D::SetCountItemShield(0);
  D::SetCountItemShip(0);
  D::SetCountItemStar(0);
  D::SetCountItemShovel(0);
  D::SetCountItemHelper(0);
  D::SetCountTankLevel01(0);
  D::SetCountTankLevel02(0);
  D::SetCountTankLevel03(0);
  D::SetCountTankLevel04(0);
  D::SetCountTankLevelUp(0);
  D::SetCountTankLevelDown(0);
  D::SetIsPlayGameShowRating(false);
}

// Puts the run back to its first values: tank level 1, 2 spare tanks, score 0. The score is lost
// here, so whoever needs it for the best score must read it first, as GameOver and
// _BackToMenuEndingRun do.
void GRIVGamePlayManager::_ResetRun() {
  D::SetLevelTankPlayer(1);
  D::SetLifePlayer(2);
  D::SetTempIndex(0);
  D::SetScoreNow(0);
  D::setReviavalTank(0);
  D::SetItemSwimming(false);
  D::SetSeenVideoGetLife(false);
  D::SetIsTankHelper(false);
}

void GRIVGamePlayManager::OnEnable() {
  _onComplete = GRIVAdsManager::add_ShowAdsCompleteEvent(
      WhileAlive(*this, &GRIVGamePlayManager::ShowPopupGetRewardComplete));
  _onFail =
      GRIVAdsManager::add_ShowAdsFailEvent(WhileAlive(*this, &GRIVGamePlayManager::ShowPopupGetRewardFail));
}

void GRIVGamePlayManager::OnDisable() {
  GRIVAdsManager::remove_ShowAdsCompleteEvent(_onComplete);
  GRIVAdsManager::remove_ShowAdsFailEvent(_onFail);
  _onComplete = _onFail = 0;
}

void GRIVGamePlayManager::Awake() {
  _btnWatchVideo = PartOf<Button>(imgPopupShowAds, "BtnWatchVideo");
  _txtCountDownOffer = PartOf<Text>(imgPopupShowAds, "CountDown/Text");
  _txtMessageVideo = PartOf<Text>(imgPopupShowVideo, "Message");
  _btnGetReward = PartOf<Button>(imgPopupShowVideo, "BtnGetReward");
  _txtBtnGetReward = PartOf<Text>(imgPopupShowVideo, "BtnGetReward/Text");
  _soundLooks = _FindSwitchLooks(imgMusic);
  _musicLooks = _FindSwitchLooks(imgMusicBackGround);
}

void GRIVGamePlayManager::Start() {
  // The time scale is the engine's, not this object's, so a 0 left by an earlier pause would
  // freeze the new match.
  engine().SetTimeScale(1);
  if (!GRIVAdsManager::IsInit(engine())) GRIVAdsManager::InitAds(engine());
  isWin = false;
  _point = D::ScoreNow();
  // Kept for ReplayGame, since the stored name has moved on to the next map by then.
  _playedConstruction = D::MapNameConstruction();
  _ResetMatchCounters();

  auto& sound = GRIVSoundManager::Instance(engine());
  sound.StopBackGround();
  sound.PlayEffect(GRIVSoundEnum::START_GAME);
  // Tracks alternate by stage number, which is the level flag plus one: flag 0 is stage 1 and gets
  // GAMEPLAY_01, flag 1 is stage 2 and gets GAMEPLAY_02.
  const bool odd = (D::GetLevelFlag() + 1) % 2 != 0;
  sound.ChangeBackGroundMusic(odd ? GRIVMusicEnum::GAMEPLAY_01 : GRIVMusicEnum::GAMEPLAY_02);
  sound.PlayBackGround();

  // The spare tanks of the run come with the player's tank.
  if (GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer()) {
    if (auto* item = player->GetComponent<GRIVItem>()) item->itemTank = D::LifePlayer();
  }
  if (tankManager) tankManager->ChangeLifeTank(std::to_string(D::LifePlayer()));

  if (headQuater) {
    switch (static_cast<ModePlay>(D::IsModePlay())) {
      case ModePlay::MapNice:
        headQuater->SetFlagTankMapNice(D::IndexNiceMap());
        break;
      case ModePlay::ConstructionNotSave:
        headQuater->SetFlagTankConstructionNotSave();
        break;
      case ModePlay::Construction: {
        const auto& names = D::DataNameConstructions();
        const auto it = std::find(names.begin(), names.end(), D::MapNameConstruction());
        // The headquarters gets the map's position in the list of saved names, or -1 when the name
        // is not there.
        headQuater->SetFlagTankConstruction(it == names.end() ? -1 : static_cast<int>(it - names.begin()));
        break;
      }
      case ModePlay::Classic:
      default:
        headQuater->SetFlagTank(D::GetLevelFlag() + 1);
        break;
    }
  }
  ChangeTextGold(D::GetGoldPlayer());
  UpdateScorePlayer();
  // The switches of the pause panel show the player's settings.
  if (imgMusic) _ShowSwitch(*imgMusic, _soundLooks, D::Sound());
  if (imgMusicBackGround) _ShowSwitch(*imgMusicBackGround, _musicLooks, D::Music());
  // Made here but not passed to StartRoutine: the win delay must not begin with the match.
  _CheckShowResult = ShowPanelResult(kWinDelaySeconds);
}

void GRIVGamePlayManager::Update() {
  const auto* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  if (input->GetActionDown(kPauseAction)) TogglePause();
  if (directMoveAxes[0].empty() && directMoveAxes[1].empty()) return;
  GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer();
  if (!player) return;
  const float dt = time().deltaTime;
  const float h = directMoveAxes[0].empty() ? 0 : input->GetAxisRaw(directMoveAxes[0]);
  const float v = directMoveAxes[1].empty() ? 0 : input->GetAxisRaw(directMoveAxes[1]);
  if (h != 0 || v != 0)
    player->transform().Translate({kDirectMoveSpeed * h * dt, kDirectMoveSpeed * v * dt, 0});
}

// --- fire button

void GRIVGamePlayManager::FireBulletPlayer() {
  GameObject* tank = GRIVGetComponent::Instance(engine()).TankPlayer();
  if (!tank || !tank->activeInHierarchy() || !bulletManager || !bulletManager->IsEnoughBullet(*tank)) return;
  auto* player = tank->GetComponent<GRIVPlayer>();
  if (!player) return;
  GRIVVibrationManager::Instance(engine()).Vibrate(10);
  // Added only when the tank has no fire action yet, so repeated presses do not stack up handlers.
  if (!player->IsActionFire()) {
    Ref<GRIVBulletManager> bullets = bulletManager;
    player->AddActionFire([bullets] {
      if (bullets) bullets->FireBulletPlayer();
    });
  }
  if (control) control->UpdateFireBulletControl(true);
  player->FireBullet();
}

void GRIVGamePlayManager::StopFireBulletPlayer() {
  if (control) control->UpdateFireBulletControl(false);
}

// --- score

void GRIVGamePlayManager::UpdateScorePlayer() {
  if (txtScore) txtScore->SetText("Score: " + std::to_string(_point));
}

// The floating object is destroyed after 1 second, and its FloatingText then takes the label off
// the canvas. Gold amounts are yellow, other points white.
void GRIVGamePlayManager::ShowTxtPoint(const GameObject& object, std::string text, bool isGold) {
  if (!objectTxtPoint) return;
  GameObject& floating = engine().Instantiate(objectTxtPoint, object.transform().position());
  if (auto* label = floating.GetComponent<FloatingText>()) {
    label->Show(std::move(text), isGold ? Color{1, 0.92156863f, 0.015686275f, 1} : Color::White());
  }
  floating.SetActive(true);
  engine().Destroy(floating, 1);
}

void GRIVGamePlayManager::ChangeTextGold(int gold) {
  if (_txtGold) _txtGold->SetText(std::to_string(gold));
}

// Adds one spare tank in the three places that count it: the stored LifePlayer, itemTank on the
// live tank and the number on the panel. They must change together to agree.
void GRIVGamePlayManager::UpLifeScore(bool granted) {
  if (!granted) return;
  D::SetLifePlayer(D::LifePlayer() + 1);
  if (GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer()) {
    if (auto* item = player->GetComponent<GRIVItem>()) ++item->itemTank;
  }
  if (tankManager) tankManager->ChangeLifeTank(std::to_string(D::LifePlayer()));
  StartRoutine(_ShowReachUpToLife());
}

// The text counts in steps of 20 thousand: TempIndex 1 reads "Reach 20k score", TempIndex 2 "Reach
// 40k score".
Routine GRIVGamePlayManager::_ShowReachUpToLife() {
  if (!_objectReachUpToLife) co_return;
  Ref<GameObject> notice = _objectReachUpToLife;
  if (_txtReachUpToLife) {
    _txtReachUpToLife->SetText("Reach " + std::to_string(D::TempIndex() * 20) + "k score:\n  + 1");
  }
  // The resting place is read before the tween moves the notice. The move takes 1.5 of the 2.5
  // seconds, so the notice stands still for the last one.
  const Vec3 home = notice->transform().localPosition();
  notice->SetActive(true);
  engine().tweens().LocalMoveY(*notice, 250, 1.5f);
  co_await WaitForSeconds(2.5f);
  if (!notice) co_return;
  engine().tweens().KillAll(*notice);
  notice->SetActive(false);
  notice->transform().SetLocalPosition(home);
}

// --- joysticks, pause, switches

void GRIVGamePlayManager::_ShowJoysticks(bool shown) {
  for (const Ref<GameObject>& stick : {LeftJoystickTouchContoller, LeftJoystickPlayer, Joystick})
    Show(stick, shown);
}

void GRIVGamePlayManager::ChangeJoystickTouchPlayer(bool value) {
  Show(LeftJoystickTouchContoller, value);
  Show(LeftJoystickPlayer, value);
}

// The button sound is played here rather than in _OpenPause, so a pause caused by switching away
// stays silent.
void GRIVGamePlayManager::PauseGame() {
  if (!_Running() || (pnlPause && pnlPause->activeSelf())) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _OpenPause();
}

// A desktop player who switches away expects to find the battle waiting: a running match pauses itself, and
// only the player resumes it. A match already frozen (a popup, the loss freeze) or decided is left alone.
void GRIVGamePlayManager::OnApplicationPause(bool paused) {
  const bool frozen = engine().time().timeScale <= 0;
  if (paused && _Running() && !frozen && !(pnlPause && pnlPause->activeSelf())) _OpenPause();
}

// Stops time and disables the controls; UnPauseGame undoes each step, so a step added here needs
// its counterpart there.
void GRIVGamePlayManager::_OpenPause() {
  GRIVSoundManager::Instance(engine()).PauseEffect();
  engine().SetTimeScale(0);
  Show(imgBackGroundBlack, true);
  Show(pnlPause, true);
  if (control) control->UpdateControlPauseAndEnd(false);
}

void GRIVGamePlayManager::UnPauseGame() {
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  sound.UnPauseEffect();
  engine().SetTimeScale(1);
  Show(imgBackGroundBlack, false);
  Show(pnlLeave, false);
  Show(pnlPause, false);
  if (control) control->UpdateControlPauseAndEnd(true);
}

void GRIVGamePlayManager::TogglePause() {
  // The leave question has to be answered first; the pause action neither resumes nor closes it.
  if (pnlLeave && pnlLeave->activeSelf()) return;
  if (pnlPause && pnlPause->activeSelf()) {
    UnPauseGame();
    return;
  }
  // Only over the running battle itself, not under a popup of its own.
  if (const auto* stack = engine().GetSystem<BackStack>(); stack && stack->popupOpen()) return;
  PauseGame();
}

// Asks before a running battle is given up, because that costs a life. The chosen method is kept
// in _leaveChosen until ConfirmLeave runs it or StayInBattle drops it; a decided battle is left
// without a question.
void GRIVGamePlayManager::_AskLeave(void (GRIVGamePlayManager::*leave)()) {
  if (!_Running()) {
    (this->*leave)();
    return;
  }
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _leaveChosen = leave;
  Show(pnlLeave, true);
}

void GRIVGamePlayManager::RestartFromPause() {
  _AskLeave(&GRIVGamePlayManager::ResetGame);
}

void GRIVGamePlayManager::MenuFromPause() {
  _AskLeave(&GRIVGamePlayManager::LeaveToMenu);
}

void GRIVGamePlayManager::ConfirmLeave() {
  // Emptied before the call, so a second press finds no method to run.
  const auto leave = std::exchange(_leaveChosen, nullptr);
  Show(pnlLeave, false);
  if (leave) (this->*leave)();
}

// Closes only the question: the pause panel stays open and time stays stopped.
void GRIVGamePlayManager::StayInBattle() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _leaveChosen = nullptr;
  Show(pnlLeave, false);
}

// The order matters: _ShowSwitch reads entry 0 for on and entry 1 for off.
GRIVGamePlayManager::SwitchLooks GRIVGamePlayManager::_FindSwitchLooks(const Ref<Image>& image) {
  if (!image) return {};
  return {FindPart<Image>(image->gameObject(), "On"), FindPart<Image>(image->gameObject(), "Off")};
}

void GRIVGamePlayManager::_ShowSwitch(Image& image, const SwitchLooks& looks, bool on) {
  if (const Ref<Image>& source = looks[on ? 0 : 1]) image.SetSprite(source->sprite());
}

void GRIVGamePlayManager::SwitchSoundOnAndOff() {
  const bool wasOn = D::Sound();
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.SwitchCurrentAudio();
  if (!wasOn) sound.PlayEffect(GRIVSoundEnum::BUTTON);
  if (imgMusic) _ShowSwitch(*imgMusic, _soundLooks, !wasOn);
}

void GRIVGamePlayManager::SwitchMusicOnAndOff() {
  const bool wasOn = D::Music();
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.SwitchCurrentMusic();
  if (!wasOn) sound.PlayEffect(GRIVSoundEnum::BUTTON);
  if (imgMusicBackGround) _ShowSwitch(*imgMusicBackGround, _musicLooks, !wasOn);
}

// --- the win

Routine GRIVGamePlayManager::ShowPanelResult(float timeWaiting) {
  // The loss can still come during this wait; the check after it lets the loss stand.
  co_await WaitForSeconds(timeWaiting);
  if (isGameOver) co_return;
  // From here on GameOver and the video handlers return at once, so a won match cannot turn into a
  // loss.
  isWin = true;
  _CloseOffer();
  if (!_pnlResult) co_return;
  _pnlResult->SetPoint(_point);
  _pnlResult->actionMenu = WhileAlive(*this, &GRIVGamePlayManager::MenuNextStageGame);
  _pnlResult->actionNext = WhileAlive(*this, &GRIVGamePlayManager::NextLevelGame);
  _pnlResult->actionControll = WhileAlive(*this, &GRIVGamePlayManager::_UpdateControll);
  _pnlResult->InitPopup();
}

void GRIVGamePlayManager::_UpdateControll() {
  if (control) control->HideDirectionControl();
  if (tankManager) tankManager->StopMoveTank();
  _ShowJoysticks(false);
  if (control) control->UpdateControlShowResult();
}

// --- the loss

void GRIVGamePlayManager::GameOver() {
  // Both the fall of the headquarters and the loss of the last tank lead here, and only the first
  // call counts.
  if (isWin || isGameOver) return;
  isGameOver = true;
  _SpendLife();
  _CloseOffer();
  if (auto* runner = tankManager.get()) runner->StopRoutine(_CheckShowResultRun);
  D::SetScoreNow(_point);
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::GAME_OVER);
  if (tankManager) tankManager->GameOver();

  Show(imgBackGroundBlack, true);
  if (txtGameOverReason) txtGameOverReason->SetText(_noTanksLeft ? kReasonNoTanks : kReasonHeadquarters);
  if (txtRunGameOver) {
    GameObject& text = txtRunGameOver->gameObject();
    text.SetActive(true);
    engine().tweens().LocalMoveY(text, kGameOverTextY, kGameOverTextSeconds);
  }
  _ShowJoysticks(false);
  if (control) control->HideDirectionControl();
  if (tankManager) tankManager->StopMoveTank();
  if (control) control->UpdateControlPauseAndEnd(false);
  // The buttons come after kFreezeSeconds, and only then is the run reset, so the score below is
  // still the one of this match.
  StartRoutine(ShowButtonReset());

  const std::int64_t score = D::ScoreNow();
  // The leaderboard gets the best score, not this match's: with a best of 500 and a score of 300,
  // 500 is submitted again.
  if (D::getBestScoreLeaderBoard() < score) D::setBestScoreLeaderBoard(score);
  GRIVLeaderBoardManager::Instance(engine()).CallSubmitPoint(D::getBestScoreLeaderBoard());
  if (score >= D::BestScore()) D::SetBestScore(score);
}

// Shows the buttons only after kFreezeSeconds, and OnPressBackGame relies on that: after a loss it
// ignores the back button until btnMenuGame is active.
Routine GRIVGamePlayManager::ShowButtonReset() {
  co_await WaitForSeconds(kFreezeSeconds);
  Show(_minusLife, true);
  Show(btnResetGame, true);
  Show(btnMenuGame, true);
  if (tankManager) tankManager->GameOver();
  engine().SetTimeScale(0);
  _ResetRun();
}

// --- one more chance

void GRIVGamePlayManager::ShowPopupOneMoreChance() {
  // The last tank lost once the match is decided changes nothing. Lost while the win is on its way, it is the
  // loss it would be without an offer (as the headquarters falling then is): an offer would open beside the
  // result and revive the player on a field with no enemy left to come.
  if (isWin || isGameOver) return;
  _noTanksLeft = true;
  Engine& e = engine();
  if (_CheckShowResultRun.running() || D::GetSeenVideoGetLife() || !GRIVAdsManager::CheckRewardVideo(e) ||
      !GRIVAdsManager::CheckInterstitial(e)) {
    GameOver();
    return;
  }
  if (control) control->UpdateControlPauseAndEnd(false);
  // Marked when the offer opens, not when it is accepted, so a declined offer is used up too.
  D::SetSeenVideoGetLife(true);
  Show(imgPopupShowAds, true);
  Show(imgBackGroundBlack, true);
  Listen(_btnWatchVideo, WhileAlive(*this, &GRIVGamePlayManager::OnClickButtonWatchVideo));
  _CheckShowAds = StartRoutine(_CountDownOffer());
  StartRoutine(_FreezeEnemiesDuringOffer());
}

Routine GRIVGamePlayManager::_CountDownOffer() {
  // Each number appears after a second's wait, and a last second follows the 0, so the offer lasts
  // kOfferCountFrom + 2 seconds: counting from 5 it would be 7.
  for (int shown = kOfferCountFrom; shown >= 0; --shown) {
    co_await WaitForSeconds(1);
    SetText(_txtCountDownOffer, std::to_string(shown));
  }
  co_await WaitForSeconds(1);
  Show(imgPopupShowAds, false);
  // Last, because GameOver stops this very routine through _CloseOffer.
  GameOver();
}

Routine GRIVGamePlayManager::_FreezeEnemiesDuringOffer() {
  if (tankManager) tankManager->HoldEnemies(true);
  // OnClickGetRewardLife sets _isAds when the reward is accepted. A refusal goes to GameOver
  // without setting it, so the enemies stay held.
  co_await WaitUntil([this] { return _isAds; });
  if (tankManager) tankManager->HoldEnemies(false);
}

void GRIVGamePlayManager::_CloseOffer() {
  StopRoutine(_CheckShowAds);
  Show(imgPopupShowAds, false);
  Show(imgPopupShowVideo, false);
}

void GRIVGamePlayManager::OnClickButtonWatchVideo() {
  if (isWin || isGameOver) return;
  // The countdown ends in GameOver, so it must not go on once the video is chosen.
  StopRoutine(_CheckShowAds);
  Show(imgPopupShowAds, false);
  Show(imgBackGroundBlack, false);
  // The battle stands still while the video plays; the video's popup takes it from there.
  engine().SetTimeScale(0);
  // The outcome comes back through the events joined in OnEnable, as ShowPopupGetRewardComplete or
  // ShowPopupGetRewardFail.
  GRIVAdsManager::ShowRewardVideo(engine());
}

void GRIVGamePlayManager::DeclineOneMoreChance() {
  if (!imgPopupShowAds || !imgPopupShowAds->activeSelf()) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  StopRoutine(_CheckShowAds);
  Show(imgPopupShowAds, false);
  GameOver();
}

void GRIVGamePlayManager::_ShowVideoPopup(std::string title, std::string message, std::string label,
                                          bool accepted) {
  Show(imgBackGroundBlack, true);
  Show(imgPopupShowVideo, true);
  if (_titlePopupWatchAds) _titlePopupWatchAds->SetText(std::move(title));
  SetText(_txtMessageVideo, std::move(message));
  SetText(_txtBtnGetReward, std::move(label));
  Listen(_btnGetReward, WhileAlive(*this, [accepted](GRIVGamePlayManager& self) {
           // The controls were disabled when the offer opened; a refusal leaves them off, as the
           // loss would disable them anyway.
           if (accepted && self.control) self.control->UpdateControlPauseAndEnd(true);
           self.OnClickGetRewardLife(accepted);
         }));
  engine().SetTimeScale(0);
}

void GRIVGamePlayManager::ShowPopupGetRewardComplete() {
  if (isWin || isGameOver) return;
  _ShowVideoPopup("CONGRATULATION", "You get reward one more chance", "GET REWARD", true);
}

void GRIVGamePlayManager::ShowPopupGetRewardFail() {
  if (isWin || isGameOver) return;
  _ShowVideoPopup("SORRY", "Video not complete", "CLOSE", false);
}

// Closes the video popup and goes one of two ways: a refusal becomes the loss that the offer had
// put off, an accepted reward gives one more tank.
void GRIVGamePlayManager::OnClickGetRewardLife(bool accepted) {
  if (isWin || isGameOver) return;
  Show(imgBackGroundBlack, false);
  engine().SetTimeScale(1);
  Show(imgPopupShowVideo, false);
  if (!accepted) {
    GameOver();
    return;
  }
  _isAds = true;
  GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer();
  if (!player) return;
  // The ads manager already counted the life of the completed video in LifePlayer.
  if (auto* item = player->GetComponent<GRIVItem>()) ++item->itemTank;
  if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager())
    items->UseItemTank(*player);
}

// --- the ways out

void GRIVGamePlayManager::_ShowInterstitial() {
  if (GRIVAdsManager::CheckInterstitial(engine()) && !D::getRemoveAds())
    GRIVAdsManager::ShowInterstitial(engine());
}

// A running battle given up costs a life; after a win nothing is due, and after a loss GameOver
// has taken it already.
void GRIVGamePlayManager::_PenaltyForLeaving() {
  if (isWin || isGameOver) return;
  _SpendLife();
}

// _isMinusLife limits this to one life per match, whichever paths reach it: 3 lives become 2, and
// a second call leaves 2.
void GRIVGamePlayManager::_SpendLife() {
  if (_isMinusLife) return;
  _isMinusLife = true;
  D::SetLife(D::Life() - 1);
}

// The exits here change the scene through this method. An ad opened by _ShowInterstitial delays
// the change, so they show the ad before they come here.
void GRIVGamePlayManager::_Leave(std::string_view scene, bool async) {
  const auto* ads = engine().GetSystem<AdsService>();
  if (ads && ads->IsShowing()) {
    // The battle must not run under the ad; the switch comes once it has closed.
    engine().SetTimeScale(0);
    // The name is copied into a string because the routine outlives this call and the view might
    // not.
    StartRoutine(_LeaveAfterAd(std::string(scene), async));
    return;
  }
  if (async) {
    engine().scenes().LoadSceneAsync(scene);
  } else {
    engine().scenes().LoadScene(scene);
  }
}

Routine GRIVGamePlayManager::_LeaveAfterAd(std::string scene, bool async) {
  co_await WaitUntil([this] {
    const auto* ads = engine().GetSystem<AdsService>();
    return !ads || !ads->IsShowing();
  });
  engine().SetTimeScale(1);
  // Looks for an ad once more, so a new one opened meanwhile is waited for too.
  _Leave(scene, async);
}

void GRIVGamePlayManager::_StartNewRun(bool stopEffects) {
  _ShowInterstitial();
  D::DeleteTimeDoneMap();
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  if (stopEffects) sound.StopEffect();
  engine().SetTimeScale(1);
  // Must come before the scene changes, since the next Start reads the score and spare tanks from
  // the profile.
  _ResetRun();
  // Without a life left the player waits in the menu.
  _Leave(D::Life() < 1 ? GRIVFlashScene::SceneMenuOrStartup(engine().scenes()) : GRIVFlashScene::ScenePlay(),
         true);
}

// _isNewGame lets only the first press through. The life is taken before _StartNewRun, which picks
// the scene by the lives left: restarting with 1 life gives 0 and leads to the menu.
void GRIVGamePlayManager::ResetGame() {
  if (_isNewGame) return;
  _isNewGame = true;
  _PenaltyForLeaving();
  _StartNewRun(true);
}

// No life is taken here, because GameOver has already spent it. The flag is shared with
// ReplayGame, so only one of the two can run.
void GRIVGamePlayManager::ReplayGameWhenGameOver() {
  if (_isReplay) return;
  _isReplay = true;
  _StartNewRun(false);
}

// Plays the map again within the same run: _ResetRun is not called, so score, spare tanks and tank
// level stay as stored.
void GRIVGamePlayManager::ReplayGame() {
  if (_isReplay) return;
  _isReplay = true;
  _ShowInterstitial();
  D::DeleteTimeDoneMap();
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  engine().SetTimeScale(1);
  // Back to the map just won: the result summary moved the pointer on.
  switch (static_cast<ModePlay>(D::IsModePlay())) {
    // If level flag 4 was won, the flag now stands at 5, and one less plays 4 again.
    case ModePlay::Classic:
      D::SetLevelFlag(D::GetLevelFlag() - 1);
      break;
    case ModePlay::MapNice:
      D::SetIndexNiceMap(D::IndexNiceMap() - 1);
      break;
    case ModePlay::Construction:
      D::SetMapNameConstruction(_playedConstruction);
      break;
    case ModePlay::ConstructionNotSave:
    default:
      break;
  }
  D::setReviavalTank(0);
  D::SetSeenVideoGetLife(false);
  _Leave(GRIVFlashScene::ScenePlay(), true);
}

// The pointer already names the next map, so loading the play scene is enough. The run goes on,
// but the revival count and the used offer are cleared, so the next battle may offer a video
// again.
void GRIVGamePlayManager::NextLevelGame() {
  if (_isNextGame) return;
  _isNextGame = true;
  _ShowInterstitial();
  engine().SetTimeScale(1);
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  D::setReviavalTank(0);
  D::SetSeenVideoGetLife(false);
  _Leave(GRIVFlashScene::ScenePlay(), true);
}

// Leaves after a win with score and spare tanks kept for a later stage; swimming, the helper, the
// revival count and the used offer are dropped.
void GRIVGamePlayManager::MenuNextStageGame() {
  if (_isMenuGame) return;
  _isMenuGame = true;
  _ShowInterstitial();
  engine().SetTimeScale(1);
  D::setReviavalTank(0);
  D::SetItemSwimming(false);
  D::SetSeenVideoGetLife(false);
  D::SetIsTankHelper(false);
  D::SetMoveMapGame(true);
  _Leave(GRIVFlashScene::SceneMenuOrStartup(engine().scenes()), false);
}

void GRIVGamePlayManager::_BackToMenuEndingRun() {
  D::DeleteTimeDoneMap();
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.StopEffect();
  sound.PlayEffect(GRIVSoundEnum::BUTTON);
  engine().SetTimeScale(1);
  // The best score is compared first, because _ResetRun sets ScoreNow to 0.
  if (D::ScoreNow() >= D::BestScore()) D::SetBestScore(D::ScoreNow());
  _ResetRun();
  _ShowInterstitial();
  _Leave(GRIVFlashScene::SceneMenuOrStartup(engine().scenes()), false);
}

// After a loss the penalty comes to nothing, since the life is already gone. _isMenuGame is shared
// with the other two menu exits.
void GRIVGamePlayManager::BackMenu() {
  if (_isMenuGame) return;
  _isMenuGame = true;
  _PenaltyForLeaving();
  _BackToMenuEndingRun();
}

// Pauses a running battle instead of leaving it. After a loss it waits for the menu button to be
// shown.
void GRIVGamePlayManager::OnPressBackGame() {
  if (_Running()) {
    PauseGame();
  } else if (isGameOver && btnMenuGame && btnMenuGame->activeSelf()) {
    BackMenu();
  }
}

// Differs from BackMenu in the IsLoadBackGame mark, which is stored before the scene changes.
void GRIVGamePlayManager::LeaveToMenu() {
  if (_isMenuGame) return;
  _isMenuGame = true;
  _PenaltyForLeaving();
  D::SetIsLoadBackGame(true);
  _BackToMenuEndingRun();
}

}  // namespace orv
