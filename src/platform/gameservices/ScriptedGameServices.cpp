/*
 * Logs each call first, then answers from the fields the test has set.
 */
#include "platform/gameservices/ScriptedGameServices.h"

#include <utility>

namespace orv {

void ScriptedGameServices::LogIn(SignedIn done) {
  calls.push_back("sign in");
  Answer([this, done = std::move(done)] {
    // Reads signInSucceeds when answering, so a test can still change it after the call.
    if (signInSucceeds) signedIn = true;
    if (done) done(signInSucceeds);
  });
}

void ScriptedGameServices::SubmitScore(std::int64_t score, LeaderboardNames board, Submitted done) {
  calls.push_back("submit " + std::string(LeaderboardId(board)) + " " + std::to_string(score));
  // Fixed at the call, so later changes to the fields do not alter this answer.
  const GameServicesError result = signedIn ? submitResult : GameServicesError::NotLoggedIn;
  // Recorded even when submitResult is a failure.
  if (signedIn) submissions.push_back({board, score});
  if (!done) return;
  Answer([done = std::move(done), result] { done(result == GameServicesError::Success, result); });
}

void ScriptedGameServices::ShowLeaderboardsUI() {
  calls.push_back("show leaderboards");
  if (signedIn) ++leaderboardShows;
}

}  // namespace orv
