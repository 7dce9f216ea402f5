#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/MulticastEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

class Button;
class GRIVBulletManager;
class GRIVControl;
class GRIVHeadQuater;
class GRIVPopupResult;
class GRIVTankManager;
class Image;
class Text;

// Runs one match of the battle scene: its start (clock, ads, score, counters, music, status panel), the fire
// button, the score with its floating texts and the spare tank for every 20,000 points, pause and the sound
// and music switches, the end of the match (a loss when the headquarters falls or the last tank is gone, a
// win 3 s after the last enemy died), the one-more-chance offer for a rewarded video, once per map, and every
// way out of the battle scene, each of which runs at most once.
class GRIVGamePlayManager : public Component {
 public:
  // Set when the scene is built.
  Ref<GRIVTankManager> tankManager;
  Ref<GRIVBulletManager> bulletManager;
  Ref<GRIVHeadQuater> headQuater;
  Ref<GRIVControl> control;
  // The joystick objects, hidden at the end of a match and while the player's tank is being brought back.
  Ref<GameObject> LeftJoystickTouchContoller;
  Ref<GameObject> LeftJoystickPlayer;
  Ref<GameObject> Joystick;
  Template objectTxtPoint;  // a floating text; its object carries a FloatingText
  Ref<GameObject> imgBackGroundBlack;
  Ref<GRIVPopupResult> _pnlResult;
  Ref<GameObject> btnResetGame;
  Ref<GameObject> btnMenuGame;
  Ref<Text> txtRunGameOver;
  // Under the game-over text: why the match was lost.
  Ref<Text> txtGameOverReason;
  Ref<GameObject> pnlPause;
  // The question before a running match is left from the pause panel.
  Ref<GameObject> pnlLeave;
  // Each has two parts, "On" and "Off", whose sprites are the on and off pictures.
  Ref<Image> imgMusic;
  Ref<Image> imgMusicBackGround;
  // The offer: its parts are the count-down text "CountDown/Text" and the watch button "BtnWatchVideo".
  Ref<GameObject> imgPopupShowAds;
  // The video result: its parts are the text "Message" and the button "BtnGetReward" with its label "Text".
  Ref<GameObject> imgPopupShowVideo;
  Ref<Text> txtScore;
  Ref<Text> _txtGold;
  Ref<Text> _titlePopupWatchAds;
  Ref<GameObject> _objectReachUpToLife;
  Ref<Text> _txtReachUpToLife;
  Ref<GameObject> _minusLife;
  // The input axes of the direct move of the per-frame step (x, y). None by default: bound to the arrow keys
  // they would slide the tank through walls without turning it, beside the joystick's proper driving.
  std::array<std::string, 2> directMoveAxes;

  int Point() const { return _point; }
  void SetPoint(int point) { _point = point; }
  bool IsGameOver() const { return isGameOver; }
  bool IsWin() const { return isWin; }
  // The player accepted the reward of the video: the enemies move again.
  bool IsAds() const { return _isAds; }
  // The buttons of the offer and of the video result (none when their popup lacks them).
  const Ref<Button>& watchVideoButton() const { return _btnWatchVideo; }
  const Ref<Button>& rewardButton() const { return _btnGetReward; }

  void FireBulletPlayer();
  void StopFireBulletPlayer();
  void UpdateScorePlayer();
  // A floating text at the object for 1 s; gold texts are yellow.
  void ShowTxtPoint(const GameObject& object, std::string text, bool isGold);
  void ChangeTextGold(int gold);
  // Grants the spare tank for the score when `granted` (IsScoreUpLife said so).
  void UpLifeScore(bool granted);
  // Shows (true) or hides the joysticks, around the revival of the player's tank.
  void ChangeJoystickTouchPlayer(bool value);

  void PauseGame();
  void UnPauseGame();
  // The pause key: pauses a running match, or resumes it from the pause panel.
  void TogglePause();
  // The pause panel's RESTART and MENU: a running match is left only once the player confirmed that it
  // costs a life.
  void RestartFromPause();
  void MenuFromPause();
  void ConfirmLeave();
  void StayInBattle();
  void SwitchSoundOnAndOff();
  void SwitchMusicOnAndOff();

  // The headquarters fell, the offer was declined or failed, or its count-down ended: the match is lost
  // (ignored once it is won or lost).
  void GameOver();
  // The player's last tank was destroyed: one more chance for a video, once per map, if ads are ready.
  void ShowPopupOneMoreChance();
  void OnClickButtonWatchVideo();
  // "No thanks" on the offer: the match is lost at once.
  void DeclineOneMoreChance();
  void ShowPopupGetRewardComplete();
  void ShowPopupGetRewardFail();
  void OnClickGetRewardLife(bool accepted);

  // The ways out.
  void ResetGame();
  void ReplayGameWhenGameOver();
  void ReplayGame();
  void NextLevelGame();
  void MenuNextStageGame();
  void BackMenu();
  // The back key with nothing open over the battle: pauses a running match; once the match is lost and its
  // buttons show, goes to the menu as MENU does.
  void OnPressBackGame();
  // The pause panel's MENU, confirmed: the run ends, a life is spent, and the menu reopens the stage.
  void LeaveToMenu();
  // The result summary's control action: the battle controls go.
  void _UpdateControll();

  // The win: started by the tank manager when the last enemy dies.
  Routine _CheckShowResult;
  RoutineHandle _CheckShowResultRun;

  static constexpr float kWinDelaySeconds = 3;
  static constexpr float kDirectMoveSpeed = 2;
  static constexpr float kFreezeSeconds = 3.5f;
  static constexpr float kGameOverTextY = 75;
  static constexpr float kGameOverTextSeconds = 3;
  static constexpr int kOfferCountFrom = 4;
  static constexpr const char* kPauseAction = "Pause";
  static constexpr const char* kReasonHeadquarters = "The headquarters fell";
  static constexpr const char* kReasonNoTanks = "No tanks left";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine ShowPanelResult(float timeWaiting);
  Routine _ShowReachUpToLife();
  Routine ShowButtonReset();
  Routine _CountDownOffer();
  Routine _FreezeEnemiesDuringOffer();
  // The pause panel opens and the match stands still.
  void _OpenPause();
  static void _ResetMatchCounters();
  // The eight writes that reset the run in the profile.
  static void _ResetRun();
  // The interstitial rule: shown when one is available and ads were not removed.
  void _ShowInterstitial();
  // Loads a scene; while an ad is up the battle stays frozen and the switch waits for the ad to close.
  void _Leave(std::string_view scene, bool async);
  Routine _LeaveAfterAd(std::string scene, bool async);
  // Spends a regenerating life for leaving a running match.
  void _PenaltyForLeaving();
  // One regenerating life per match, spent by a loss or by leaving a running match, whichever comes first.
  void _SpendLife();
  // The offer and the video's popup close and the count-down stops: the match is decided.
  void _CloseOffer();
  // New game and replay after a loss: the run starts again, on this map (or in the menu without a life left).
  void _StartNewRun(bool stopEffects);
  // Back to the menu from the screen's button or the device's back action: the run ends.
  void _BackToMenuEndingRun();
  void _ShowJoysticks(bool shown);
  void _ShowVideoPopup(std::string title, std::string message, std::string label, bool accepted);
  // A switch shows the sprite of its "On" or "Off" part.
  using SwitchLooks = std::array<Ref<Image>, 2>;
  static SwitchLooks _FindSwitchLooks(const Ref<Image>& image);
  static void _ShowSwitch(Image& image, const SwitchLooks& looks, bool on);
  bool _Running() const { return !isWin && !isGameOver; }
  void _AskLeave(void (GRIVGamePlayManager::*leave)());

  // The parts of the popups and switches, by name.
  Ref<Button> _btnWatchVideo;
  Ref<Text> _txtCountDownOffer;
  Ref<Text> _txtMessageVideo;
  Ref<Button> _btnGetReward;
  Ref<Text> _txtBtnGetReward;
  SwitchLooks _soundLooks, _musicLooks;
  int _point = 0;
  bool isGameOver = false;
  bool isWin = false;
  bool _isMinusLife = false;
  bool _isAds = false;
  bool _isNewGame = false;
  bool _isReplay = false;
  bool _isNextGame = false;
  bool _isMenuGame = false;
  bool _noTanksLeft = false;
  void (GRIVGamePlayManager::*_leaveChosen)() = nullptr;
  RoutineHandle _CheckShowAds;
  // The own map played, for a replay after the result moved the pointer on.
  std::string _playedConstruction;
  MulticastEvent<>::Subscription _onComplete = 0;
  MulticastEvent<>::Subscription _onFail = 0;
};

}  // namespace orv
