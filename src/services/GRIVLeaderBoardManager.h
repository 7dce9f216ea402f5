#pragma once

#include <cstdint>
#include <functional>

#include "platform/gameservices/GameServices.h"
#include "profile/GRIVSingleton.h"

namespace orv {

// Submits the player's best score and highest stage to the two leaderboards of the engine's game services
// (GameServices) and opens their screen. One shared instance that outlives scene changes. Nothing is sent
// while the player is signed out or the device has no network: the profile keeps both values, and the next
// opening of the leaderboards sends them.
class GRIVLeaderBoardManager : public GRIVSingleton<GRIVLeaderBoardManager> {
 public:
  // The last stage handed to CallSubmitLevelStage.
  int level = 1;
  // Run when a sign-in asked for by ShowLeaderBoard fails.
  std::function<void()> action;

  // The leaderboard button: signs the player in if needed (online only), then submits both values and shows
  // the leaderboards screen. `failed` (kept when given) runs if the sign-in fails.
  void ShowLeaderBoard(std::function<void()> failed = {});
  void CallSubmitPoint(std::int64_t point);
  void CallSubmitLevelStage(int stage);

  // The last score handed to CallSubmitPoint.
  std::int64_t score() const { return _score; }

 private:
  GameServices* _Services();
  bool _CanSubmit();
  void _SubmitAllLeaderBoard();
  void _loginComplete(bool success);
  void _SubmitPoint(std::int64_t point);
  void _SubmitLevelStage(int stage);
  void _completeSubmitPoint(bool complete, GameServicesError gameServicesError);
  void _CompleteSumbitLevelStage(bool isComplete, GameServicesError gameServicesError);

  std::int64_t _score = 0;
};

}  // namespace orv
