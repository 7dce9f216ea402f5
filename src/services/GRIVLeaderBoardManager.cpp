/*
 * Sends scores and stages by two routes. The CallSubmit methods record the value they are given
 * and send it at once if _CanSubmit allows, while opening the leaderboards sends both bests read
 * from the profile, whatever _score and level hold. Opening may first need a sign-in, whose answer
 * arrives in _loginComplete and finishes the same job there. The results of submissions are only
 * logged.
 */
#include "services/GRIVLeaderBoardManager.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/WhileAlive.h"
#include "platform/device/Device.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

bool Reachable() {
  return Device::InternetReachability() != NetworkReachability::NotReachable;
}

}  // namespace

GameServices* GRIVLeaderBoardManager::_Services() {
  return engine().GetSystem<GameServices>();
}

// The service is tested first because the login test uses its pointer. A signed-in player without
// a network still gets false.
bool GRIVLeaderBoardManager::_CanSubmit() {
  GameServices* services = _Services();
  return services && services->IsLoggedIn() && Reachable();
}

void GRIVLeaderBoardManager::ShowLeaderBoard(std::function<void()> failed) {
  // An empty callback leaves the earlier one in place, so a failure can run the action given by a
  // previous call.
  if (failed) action = std::move(failed);
  GameServices* services = _Services();
  if (!services) {
    // No game services on this platform: as a sign-in that failed.
    Log::Warn() << "leaderboards: this platform has no game services";
    if (action) action();
    return;
  }
  if (!services->IsLoggedIn() && Reachable()) {
    // The answer to this request is handled in _loginComplete, which submits and opens the screen
    // itself. A player already signed in skips the request and is served by the block below.
    services->LogIn(WhileAlive(*this, &GRIVLeaderBoardManager::_loginComplete));
  }
  if (_CanSubmit()) {
    _SubmitAllLeaderBoard();
    services->ShowLeaderboardsUI();
  }
}

void GRIVLeaderBoardManager::_loginComplete(bool success) {
  if (!success) {
    if (action) action();
    return;
  }
  _SubmitAllLeaderBoard();
  if (GameServices* services = _Services()) services->ShowLeaderboardsUI();
}

void GRIVLeaderBoardManager::_SubmitAllLeaderBoard() {
  _SubmitPoint(GRIVDataManager::getBestScoreLeaderBoard());
  _SubmitLevelStage(GRIVDataManager::GetMaxLevelStageLeaderBoard());
}

void GRIVLeaderBoardManager::CallSubmitPoint(std::int64_t point) {
  // Recorded even when nothing can be sent.
  _score = point;
  if (_CanSubmit()) _SubmitPoint(point);
}

void GRIVLeaderBoardManager::CallSubmitLevelStage(int stage) {
  level = stage;
  if (_CanSubmit()) _SubmitLevelStage(stage);
}

void GRIVLeaderBoardManager::_SubmitPoint(std::int64_t point) {
  GameServices* services = _Services();
  if (!services) return;
  services->SubmitScore(point, LeaderboardNames::leaderboard_score,
                        WhileAlive(*this, &GRIVLeaderBoardManager::_completeSubmitPoint));
}

void GRIVLeaderBoardManager::_SubmitLevelStage(int stage) {
  GameServices* services = _Services();
  if (!services) return;
  services->SubmitScore(stage, LeaderboardNames::leaderboard_level,
                        WhileAlive(*this, &GRIVLeaderBoardManager::_CompleteSumbitLevelStage));
}

void GRIVLeaderBoardManager::_completeSubmitPoint(bool complete, GameServicesError gameServicesError) {
  // Both answers have to agree: complete == true with an error other than Success is logged as
  // Failed.
  const bool success = complete && gameServicesError == GameServicesError::Success;
  Log::Debug() << (success ? "_completeSubmitPoint ~ Success" : "_completeSubmitPoint ~ Failed");
}

void GRIVLeaderBoardManager::_CompleteSumbitLevelStage(bool isComplete, GameServicesError gameServicesError) {
  const bool success = isComplete && gameServicesError == GameServicesError::Success;
  Log::Debug() << (success ? "_CompleteSumbitLevelStage ~ Success" : "_CompleteSumbitLevelStage ~ Failed");
}

}  // namespace orv
