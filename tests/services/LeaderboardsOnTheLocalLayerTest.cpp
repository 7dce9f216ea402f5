#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/gameservices/LocalGameServices.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVLeaderBoardManager.h"
#include "support/FakeDevice.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using LeaderboardsOnTheLocalLayer = test::ProfileFixture;

// The first opening of the leaderboards on this computer: the local sign-in, both values submitted, then the
// screen, which already shows them.
TEST_F(LeaderboardsOnTheLocalLayer, FirstOpeningSignsInAndShowsTheProfilesValues) {
  test::UseFakeDevice();
  Engine engine;
  auto& services = engine.AddSystem<LocalGameServices>(engine, folder() / LeaderboardStore::kFileName);
  GRIVDataManager::setBestScoreLeaderBoard(4200);
  GRIVDataManager::SetMaxLevelStageLeaderBoard(3);
  GRIVLeaderBoardManager::Instance(engine).ShowLeaderBoard([] { ADD_FAILURE() << "sign-in failed"; });
  EXPECT_EQ(services.screen(), nullptr);
  engine.Frame(0.02f);
  LeaderboardScreen* screen = services.screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->rows().size(), 1u);
  EXPECT_EQ(screen->rows()[0].value, "4,200");
  screen->ShowBoard(LeaderboardNames::leaderboard_level);
  EXPECT_EQ(screen->bestText(), "Your best: Stage 3");
  EXPECT_TRUE(services.IsLoggedIn());
}

}  // namespace
}  // namespace orv
