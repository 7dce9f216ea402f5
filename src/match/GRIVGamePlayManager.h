#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

class GRIVBulletManager;
class GRIVControl;
class GRIVHeadQuater;
class GRIVTankManager;
class Text;

// Runs one match of the battle scene. This part holds the start of a match (clock, score, counters, music,
// status panel), the fire button, the score with its floating texts and the spare tank for every 20,000
// points, and the entry of a loss. The pause panel, the loss and win screens, the one-more-chance offer and the
// exits to other scenes come with the match flow.
class GRIVGamePlayManager : public Component {
 public:
  // Set when the scene is built.
  Ref<GRIVTankManager> tankManager;
  Ref<GRIVBulletManager> bulletManager;
  Ref<GRIVHeadQuater> headQuater;
  Ref<GRIVControl> control;
  Template objectTxtPoint;  // a floating text; its object carries a FloatingText
  Ref<Text> txtScore;
  Ref<Text> _txtGold;
  Ref<GameObject> _objectReachUpToLife;
  Ref<Text> _txtReachUpToLife;
  // The input axes of the direct move of the per-frame step (x, y). None by default: bound to the arrow keys
  // they would slide the tank through walls without turning it, beside the joystick's proper driving.
  std::array<std::string, 2> directMoveAxes;

  int Point() const { return _point; }
  void SetPoint(int point) { _point = point; }
  bool IsGameOver() const { return isGameOver; }
  bool IsWin() const { return isWin; }

  void FireBulletPlayer();
  void StopFireBulletPlayer();
  void UpdateScorePlayer();
  // A floating text at the object for 1 s; gold texts are yellow.
  void ShowTxtPoint(const GameObject& object, std::string text, bool isGold);
  void ChangeTextGold(int gold);
  // Grants the spare tank for the score when `granted` (IsScoreUpLife said so).
  void UpLifeScore(bool granted);
  // The headquarters fell or the last tank is gone: the match is lost (ignored once it is won).
  void GameOver();
  // The player's last tank was destroyed.
  void ShowPopupOneMoreChance();

  // The win: started by the tank manager when the last enemy dies.
  Routine _CheckShowResult;
  RoutineHandle _CheckShowResultRun;

  static constexpr float kWinDelaySeconds = 3;
  static constexpr float kDirectMoveSpeed = 2;

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine ShowPanelResult(float timeWaiting);
  Routine _ShowReachUpToLife();
  static void _ResetMatchCounters();

  int _point = 0;
  bool isGameOver = false;
  bool isWin = false;
};

}  // namespace orv
