#include "match/GRIVGamePlayManager.h"

#include <algorithm>

#include "combat/GRIVBulletManager.h"
#include "combat/GRIVControl.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVPlayer.h"
#include "match/FloatingText.h"
#include "match/GRIVItem.h"
#include "match/GRIVTankManager.h"
#include "menus/GRIVSoundManager.h"
#include "menus/GRIVVibrationManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVGetComponent.h"
#include "services/GRIVLeaderBoardManager.h"

namespace orv {

void GRIVGamePlayManager::_ResetMatchCounters() {
  using D = GRIVDataManager;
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

void GRIVGamePlayManager::Start() {
  engine().SetTimeScale(1);
  isWin = false;
  _point = GRIVDataManager::ScoreNow();
  _ResetMatchCounters();

  auto& sound = GRIVSoundManager::Instance(engine());
  sound.StopBackGround();
  sound.PlayEffect(GRIVSoundEnum::START_GAME);
  const bool odd = (GRIVDataManager::GetLevelFlag() + 1) % 2 != 0;
  sound.ChangeBackGroundMusic(odd ? GRIVMusicEnum::GAMEPLAY_01 : GRIVMusicEnum::GAMEPLAY_02);
  sound.PlayBackGround();

  // The spare tanks of the run come with the player's tank.
  if (GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer()) {
    if (auto* item = player->GetComponent<GRIVItem>()) item->itemTank = GRIVDataManager::LifePlayer();
  }
  if (tankManager) tankManager->ChangeLifeTank(std::to_string(GRIVDataManager::LifePlayer()));

  if (headQuater) {
    switch (static_cast<ModePlay>(GRIVDataManager::IsModePlay())) {
      case ModePlay::MapNice:
        headQuater->SetFlagTankMapNice(GRIVDataManager::IndexNiceMap());
        break;
      case ModePlay::ConstructionNotSave:
        headQuater->SetFlagTankConstructionNotSave();
        break;
      case ModePlay::Construction: {
        const auto& names = GRIVDataManager::DataNameConstructions();
        const auto it = std::find(names.begin(), names.end(), GRIVDataManager::MapNameConstruction());
        headQuater->SetFlagTankConstruction(it == names.end() ? -1 : static_cast<int>(it - names.begin()));
        break;
      }
      case ModePlay::Classic:
      default:
        headQuater->SetFlagTank(GRIVDataManager::GetLevelFlag() + 1);
        break;
    }
  }
  ChangeTextGold(GRIVDataManager::GetGoldPlayer());
  UpdateScorePlayer();
  _CheckShowResult = ShowPanelResult(kWinDelaySeconds);
}

void GRIVGamePlayManager::Update() {
  if (directMoveAxes[0].empty() && directMoveAxes[1].empty()) return;
  const auto* input = engine().GetSystem<InputSystem>();
  GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer();
  if (!input || !player) return;
  const float dt = time().deltaTime;
  const float h = directMoveAxes[0].empty() ? 0 : input->GetAxisRaw(directMoveAxes[0]);
  const float v = directMoveAxes[1].empty() ? 0 : input->GetAxisRaw(directMoveAxes[1]);
  if (h != 0 || v != 0) player->transform().Translate({kDirectMoveSpeed * h * dt, kDirectMoveSpeed * v * dt, 0});
}

// --- fire button

void GRIVGamePlayManager::FireBulletPlayer() {
  GameObject* tank = GRIVGetComponent::Instance(engine()).TankPlayer();
  if (!tank || !tank->activeInHierarchy() || !bulletManager || !bulletManager->IsEnoughBullet(*tank)) return;
  auto* player = tank->GetComponent<GRIVPlayer>();
  if (!player) return;
  GRIVVibrationManager::Instance(engine()).Vibrate(10);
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

void GRIVGamePlayManager::UpLifeScore(bool granted) {
  if (!granted) return;
  GRIVDataManager::SetLifePlayer(GRIVDataManager::LifePlayer() + 1);
  if (GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer()) {
    if (auto* item = player->GetComponent<GRIVItem>()) ++item->itemTank;
  }
  if (tankManager) tankManager->ChangeLifeTank(std::to_string(GRIVDataManager::LifePlayer()));
  StartRoutine(_ShowReachUpToLife());
}

Routine GRIVGamePlayManager::_ShowReachUpToLife() {
  if (!_objectReachUpToLife) co_return;
  Ref<GameObject> notice = _objectReachUpToLife;
  if (_txtReachUpToLife) {
    _txtReachUpToLife->SetText("Reach " + std::to_string(GRIVDataManager::TempIndex() * 20) + "k score:\n  + 1");
  }
  const Vec3 home = notice->transform().localPosition();
  notice->SetActive(true);
  engine().tweens().LocalMoveY(*notice, 250, 1.5f);
  co_await WaitForSeconds(2.5f);
  if (!notice) co_return;
  engine().tweens().KillAll(*notice);
  notice->SetActive(false);
  notice->transform().SetLocalPosition(home);
}

// --- end of the match

Routine GRIVGamePlayManager::ShowPanelResult(float timeWaiting) {
  co_await WaitForSeconds(timeWaiting);
  if (isGameOver) co_return;
  isWin = true;
  Log::Info() << "map won with " << _point << " points; the result summary comes with the match flow";
}

void GRIVGamePlayManager::GameOver() {
  if (isWin || isGameOver) return;
  isGameOver = true;
  if (auto* runner = tankManager.get()) runner->StopRoutine(_CheckShowResultRun);
  GRIVDataManager::SetScoreNow(_point);
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::GAME_OVER);
  if (tankManager) {
    tankManager->GameOver();
    tankManager->StopMoveTank();
  }
  if (control) {
    control->HideDirectionControl();
    control->UpdateControlPauseAndEnd(false);
  }
  const std::int64_t score = GRIVDataManager::ScoreNow();
  if (GRIVDataManager::getBestScoreLeaderBoard() < score) GRIVDataManager::setBestScoreLeaderBoard(score);
  GRIVLeaderBoardManager::Instance(engine()).CallSubmitPoint(GRIVDataManager::getBestScoreLeaderBoard());
  if (score >= GRIVDataManager::BestScore()) GRIVDataManager::SetBestScore(score);
}

void GRIVGamePlayManager::ShowPopupOneMoreChance() {
  // The offer of one more chance for a rewarded video comes with the ads; without them the match is lost.
  GameOver();
}

}  // namespace orv
