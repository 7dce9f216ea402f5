/*
 * Runs the start-up sequence: it resets the run's state, then a routine loads the menu scene in
 * the background and holds back the switch until the minimum time has passed. Start sets
 * _startTime and the routine sets _async; progress() reads both.
 */
#include "battlefield/GRIVLoadingGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battlefield/GRIVFlashScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessClock.h"
#include "platform/device/WallClock.h"
#include "platform/ui/Canvas.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"
#include "services/GRIVNotification.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}

void GRIVLoadingGame::Start() {
  if (!GRIVFlashScene::PacksOpen()) return;
  _startTime = time().time;
  // Static, so the flag outlives this component and is still there when the menu reports its first
  // frame; later visits to the menu log nothing.
  menuAwaited_ = true;
  DM::SetTimeOpenApplication(std::to_string(WallClock::NowTicks()));
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventScene("SCENE_FLASH", "OPEN", 1);
  ResetRunState();
  DM::UpdateLiveCountRealtime();
  GRIVNotification::ConfirmNotification(engine());
  DM::SetIsPlayGameShowRating(true);
  DM::SetIsTankHelper(false);
  StartRoutine(_LoadingScene());
}

void GRIVLoadingGame::ResetRunState() {
  DM::SetIsLoadBackGame(false);
  DM::SetLevelTankPlayer(1);
  DM::SetScoreNow(0);
  DM::SetTempIndex(0);
  DM::SetLifePlayer(2);
  DM::setReviavalTank(0);
  DM::SetItemSwimming(false);
}

void GRIVLoadingGame::NoteMenuShown(double clockSeconds) {
  if (!menuAwaited_) return;
  menuAwaited_ = false;
  Log::Info() << "startup: menu shown after " << std::lround(ProcessClock::MillisecondsSinceStart())
              << " ms (engine clock " << std::lround(1000 * clockSeconds) << " ms, hold "
              << std::lround(1000 * kMinimumSeconds) << " ms)";
}

Routine GRIVLoadingGame::_LoadingScene() {
  _async = engine().scenes().LoadSceneAsync(GRIVFlashScene::SceneMenu(), true);
  // Turned off right after the load is requested, so the menu cannot replace this scene during the
  // intro.
  _async->allowSceneActivation = false;
  if (objectMenu) {
    // The tween starts where the picture is placed, which its canvas decides at its first layout.
    if (auto* canvas = objectMenu->GetComponentInParent<Canvas>()) canvas->UpdateLayout();
    // The tween takes 2.975 s against the 3 s hold below, so it is due to end just before the
    // earliest switch.
    engine().tweens().LocalMoveY(*objectMenu, 0, kIntroSeconds);
  }
  co_await WaitForSeconds(kMinimumSeconds);
  while (!_async->isDone) {
    // A progress of 0.9 counts as loaded but not yet activated; the loop goes on until activation
    // is done.
    if (_async->progress >= 0.9f) _async->allowSceneActivation = true;
    co_await NextFrame();
  }
}

float GRIVLoadingGame::progress() const {
  if (!_async) return 0;
  const float waited = static_cast<float>(time().time - _startTime) / kMinimumSeconds;
  // Scaled so that the held load at 0.9 reads as 1. With 1.5 s of the 3 s gone and the load at
  // 0.9, the result is min(0.5, 1) = 0.5.
  const float loaded = _async->isDone ? 1 : _async->progress / 0.9f;
  return std::clamp(std::min(waited, loaded), 0.0f, 1.0f);
}

}  // namespace orv
