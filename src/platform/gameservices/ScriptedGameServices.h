#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gameservices/GameServices.h"

namespace orv {

// A scriptable game services double for tests. The test sets the sign-in state and the outcomes; every call
// is recorded in `calls`, in order ("sign in", "submit leaderboard_score 500", "show leaderboards"). Answers
// come at the next frame, as from a real service; a successful sign-in turns `signedIn` true when it is
// answered.
class ScriptedGameServices final : public GameServices {
 public:
  struct Submission {
    LeaderboardNames board;
    std::int64_t score;
    bool operator==(const Submission&) const = default;
  };

  bool signedIn = false;
  bool signInSucceeds = true;
  // The answer to a submission while signed in.
  GameServicesError submitResult = GameServicesError::Success;

  std::vector<std::string> calls;
  std::vector<Submission> submissions;
  int leaderboardShows = 0;

  bool IsLoggedIn() const override { return signedIn; }
  void LogIn(SignedIn done) override;
  void SubmitScore(std::int64_t score, LeaderboardNames board, Submitted done) override;
  void ShowLeaderboardsUI() override;
};

}  // namespace orv
