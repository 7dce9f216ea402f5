#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/services/ServiceSystem.h"

namespace orv {

// The game's leaderboards.
enum class LeaderboardNames { leaderboard_score = 0, leaderboard_level = 1 };

// How a submission ended.
enum class GameServicesError {
  NotLoggedIn = 0,
  Success = 1,
  AchievementSubmitFailed = 2,
  AchievementAlreadySubmitted = 3,
  ScoreSubmitFailed = 4,
};

// "leaderboard_score", "leaderboard_level".
std::string_view LeaderboardId(LeaderboardNames board);

// The game services of the platform: the player's sign-in, leaderboards and their screen. It is an engine
// system; the game finds it with engine.GetSystem<GameServices>(). Answers arrive on the main thread at the
// start of a frame after the call that asked for them.
class GameServices : public ServiceSystem {
 public:
  using SignedIn = std::function<void(bool success)>;
  using Submitted = std::function<void(bool success, GameServicesError error)>;

  virtual bool IsLoggedIn() const = 0;
  virtual void LogIn(SignedIn done) = 0;
  // A submission while signed out fails with NotLoggedIn.
  virtual void SubmitScore(std::int64_t score, LeaderboardNames board, Submitted done) = 0;
  // Opens the leaderboards screen (signed-in players only).
  virtual void ShowLeaderboardsUI() = 0;
};

}  // namespace orv
