/*
 * Drives the leaderboard front against scripted game services and a fake network, and reads the
 * service's call journal to see what was asked and in which order. Opening the boards runs from
 * the network check through sign-in and the two submissions to the screen, with a failure callback
 * on the side. Sign-in and submission results are awaited with an engine frame, so the tests
 * separate what happens at once from what happens a frame later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/gameservices/ScriptedGameServices.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVLeaderBoardManager.h"
#include "support/FakeDevice.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using Strings = std::vector<std::string>;

// A profile whose best score is 4200 at stage 3, an online device and scripted game services.
class GRIVLeaderBoardManagerTest : public test::ProfileFixture {
 protected:
  // The device, the services and the two profile values are in place before the manager is first
  // asked for, so nothing it reads on creation can be missing.
  void SetUp() override {
    ProfileFixture::SetUp();
    device = &test::UseFakeDevice();
    services = &engine.AddSystem<ScriptedGameServices>();
    GRIVDataManager::setBestScoreLeaderBoard(4200);
    GRIVDataManager::SetMaxLevelStageLeaderBoard(3);
    manager = &GRIVLeaderBoardManager::Instance(engine);
  }
  void Frame() { engine.Frame(0.02f); }

  Engine engine;
  test::FakeDeviceInfo* device = nullptr;
  ScriptedGameServices* services = nullptr;
  GRIVLeaderBoardManager* manager = nullptr;
  // Counts runs of the failure callback, so a test can tell one run from two and from none.
  int failures = 0;
};

TEST_F(GRIVLeaderBoardManagerTest, SignedOutAndOnlineSignsInThenSubmitsBothBeforeShowing) {
  manager->ShowLeaderBoard([this] { ++failures; });
  // Before a frame has passed the journal holds the request alone: the submissions wait for the
  // sign-in's answer.
  EXPECT_EQ(services->calls, Strings{"sign in"});
  Frame();
  // The whole journal is compared, so the order counts too: both values go out before the screen
  // opens and it can show them.
  EXPECT_EQ(services->calls, (Strings{"sign in", "submit leaderboard_score 4200",
                                      "submit leaderboard_level 3", "show leaderboards"}));
  EXPECT_EQ(services->leaderboardShows, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(GRIVLeaderBoardManagerTest, SignedInSubmitsAndShowsAtOnce) {
  // With the player signed in beforehand no frame is needed: submissions and screen follow within
  // the call itself, and no sign-in is asked for.
  services->signedIn = true;
  manager->ShowLeaderBoard();
  EXPECT_EQ(services->calls,
            (Strings{"submit leaderboard_score 4200", "submit leaderboard_level 3", "show leaderboards"}));
}

// The callback given once is kept: a later opening without one still runs it when the sign-in fails.
TEST_F(GRIVLeaderBoardManagerTest, FailedSignInRunsTheKeptCallback) {
  services->signInSucceeds = false;
  manager->ShowLeaderBoard([this] { ++failures; });
  Frame();
  EXPECT_EQ(failures, 1);
  // Opened without a callback, yet the count goes from 1 to 2, because the one from the first
  // opening is still held.
  manager->ShowLeaderBoard();
  Frame();
  EXPECT_EQ(failures, 2);
  // Each opening tries the sign-in anew, and a failed one leads neither to a submission nor to the
  // screen.
  EXPECT_EQ(services->calls, (Strings{"sign in", "sign in"}));
  EXPECT_TRUE(services->submissions.empty());
}

TEST_F(GRIVLeaderBoardManagerTest, OfflineNothingIsAskedOrShown) {
  device->reachability = NetworkReachability::NotReachable;
  manager->ShowLeaderBoard([this] { ++failures; });
  // The second opening covers the signed-in path, so being offline stops both ways in. The failure
  // callback stays silent as well, since no sign-in was tried.
  services->signedIn = true;
  manager->ShowLeaderBoard();
  Frame();
  EXPECT_TRUE(services->calls.empty());
  EXPECT_EQ(failures, 0);
}

// Scores and stages are sent only while signed in and online, but always remembered.
TEST_F(GRIVLeaderBoardManagerTest, SubmitsOnlyWhenSignedInAndOnline) {
  struct Case {
    bool signedIn;
    NetworkReachability network;
    bool sent;
  };
  const Case cases[] = {
      {true, NetworkReachability::ViaLocalAreaNetwork, true},
      {true, NetworkReachability::NotReachable, false},
      {false, NetworkReachability::ViaLocalAreaNetwork, false},
  };
  // Each round uses its own value, 1000, 2000 and 3000, with stages 1, 2 and 3, so a value left
  // over from the round before cannot satisfy the checks.
  std::int64_t point = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(point);
    services->calls.clear();
    services->signedIn = c.signedIn;
    device->reachability = c.network;
    manager->CallSubmitPoint(point);
    manager->CallSubmitLevelStage(static_cast<int>(point / 1000));
    // Checked in the rounds that send nothing too: the manager holds the new values whatever the
    // network or sign-in state.
    EXPECT_EQ(manager->score(), point);
    EXPECT_EQ(manager->level, point / 1000);
    const Strings sent{"submit leaderboard_score " + std::to_string(point),
                       "submit leaderboard_level " + std::to_string(point / 1000)};
    // An unsent round must leave the journal empty, which is why it is cleared at the top of the
    // loop.
    EXPECT_EQ(services->calls, c.sent ? sent : Strings{});
    point += 1000;
  }
}

TEST_F(GRIVLeaderBoardManagerTest, SubmissionResultsAreOnlyLogged) {
  services->signedIn = true;
  for (const auto& [result, line] :
       {std::pair{GameServicesError::Success, "_completeSubmitPoint ~ Success"},
        std::pair{GameServicesError::ScoreSubmitFailed, "_completeSubmitPoint ~ Failed"}}) {
    services->submitResult = result;
    // The capture starts before the submission and is read after a frame, so the line is caught
    // whether it is written in the call or when the result arrives.
    testing::internal::CaptureStderr();
    manager->CallSubmitPoint(10);
    Frame();
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find(line), std::string::npos) << logged;
  }
  // The stage has a log line of its own, so its failure is looked for separately from the score's.
  services->submitResult = GameServicesError::ScoreSubmitFailed;
  testing::internal::CaptureStderr();
  manager->CallSubmitLevelStage(4);
  Frame();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("_CompleteSumbitLevelStage ~ Failed"),
            std::string::npos);
}

TEST(GRIVLeaderBoardManager, WithoutGameServicesTheCallbackRuns) {
  Engine bare;
  int failures = 0;
  // The callback runs inside the call: no frame follows, so with no service to answer later the
  // failure must be reported straight away.
  GRIVLeaderBoardManager::Instance(bare).ShowLeaderBoard([&] { ++failures; });
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace orv
