/*
 * Takes the app through its start-up on simulated time: the packs are opened, the run state is
 * reset, the menu loads behind the loading screen, and the menu scene takes over once both the
 * load and the minimum hold are done. StartApp does the opening and the reset, and RunFor then
 * moves the frames on. Profile values, pack files and the log file therefore have to be in place
 * before StartApp. Two tests cover a start-up that stays in its first scene, one with a menu that
 * cannot load and one with no packs.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVLoadingGame.h"
#include "battlefield/PackErrorScreen.h"
#include "battlefield/StartupScene.h"
#include "menus/SceneMenu.h"
#include "platform/content/ContentPackWriter.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"
#include "profile/GRIVDataManager.h"
#include "support/PackFixtures.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class StartupTest : public test::MenuFixture {};

TEST_F(StartupTest, TheMenuShowsOnceLoadedAndNoEarlierThanThreeSeconds) {
  StartApp();
  ASSERT_TRUE(GRIVFlashScene::PacksOpen());
  const auto* loading = engine().FindObjectOfType<GRIVLoadingGame>();
  ASSERT_NE(loading, nullptr);
  // The load itself is done within a frame; the start-up still holds the menu back.
  RunFor(1);
  EXPECT_EQ(ActiveScene(), kStartupSceneName);
  // With the load done, progress follows the hold: 1 s of 3 s is about 0.33.
  EXPECT_GT(loading->progress(), 0.3f);
  EXPECT_LT(loading->progress(), 0.4f);
  // Stops two frames short of the hold; the four frames after it end about two frames past, which
  // leaves room for rounding and the scene change.
  RunFor(GRIVLoadingGame::kMinimumSeconds - 1 - 2 * kFrame);
  EXPECT_EQ(ActiveScene(), kStartupSceneName);
  RunFor(4 * kFrame);
  EXPECT_EQ(ActiveScene(), kSceneMenuName);
  EXPECT_GE(engine().time().time, GRIVLoadingGame::kMinimumSeconds);
}

TEST_F(StartupTest, TheLogTellsOnceHowLongAfterTheProcessBeganTheMenuShowed) {
  const std::filesystem::path log = folder() / "startup.log";
  ASSERT_TRUE(Log::SetFile(log));
  StartApp();
  RunFor(GRIVLoadingGame::kMinimumSeconds + 0.5f);
  ASSERT_EQ(ActiveScene(), kSceneMenuName);
  // Back to the menu from elsewhere later in the run: no second start-up figure.
  engine().scenes().LoadScene(kSceneMenuName);
  RunFor(0.5f);
  const std::string text = Files::ReadAllText(log).value_or("");
  const auto first = text.find("startup: menu shown after ");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find(" ms (engine clock ", first), std::string::npos);
  EXPECT_NE(text.find("hold 3000 ms)", first), std::string::npos);
  // Searching from one character past the first match finds a second line if there is one.
  EXPECT_EQ(text.find("startup: menu shown", first + 1), std::string::npos);
}

TEST_F(StartupTest, AMenuThatDoesNotLoadIsNeverShown) {
  // The menu's pack names a scene this app cannot build: its load never gets anywhere.
  ContentPackWriter menu{std::string(GRIVFlashScene::kPackMenu)};
  // The pack itself is well formed, so the packs still open and the failure comes only when the
  // menu scene is loaded.
  menu.AddScene("Scenes/SceneNeverBuilt.scene");
  std::string error;
  test::WriteScrambledPack(AppFolders::StreamingAssets(), std::string(GRIVFlashScene::kPackMenu),
                           menu.Finish(error));
  StartApp();
  ASSERT_TRUE(GRIVFlashScene::PacksOpen());
  const auto* loading = engine().FindObjectOfType<GRIVLoadingGame>();
  ASSERT_NE(loading, nullptr);
  RunFor(5);
  EXPECT_EQ(ActiveScene(), kStartupSceneName);
  // Five seconds are well past the hold, so a progress of 0 shows that time alone does not move
  // it.
  EXPECT_EQ(loading->progress(), 0);
}

TEST_F(StartupTest, ARunStartsWithTheRunStateResetAndTheLivesUpToDate) {
  // A player who closed the app in the middle of a campaign run, three hours ago, with three lives.
  DM::SetIsLoadBackGame(true);
  // Each value set here differs from the one expected after the reset, so a field that the reset
  // skips fails its check.
  DM::SetLevelTankPlayer(4);
  DM::SetScoreNow(12'300);
  DM::SetTempIndex(5);
  DM::SetLifePlayer(0);
  DM::setReviavalTank(2);
  DM::SetItemSwimming(true);
  DM::SetIsPlayGameShowRating(false);
  DM::SetIsTankHelper(true);
  DM::SetLife(3);
  AdvanceSeconds(3 * 3600);

  StartApp();
  EXPECT_FALSE(DM::IsLoadBackGame());
  EXPECT_EQ(DM::GetLevelTankPlayer(), 1);
  EXPECT_EQ(DM::ScoreNow(), 0);
  EXPECT_EQ(DM::TempIndex(), 0);
  EXPECT_EQ(DM::LifePlayer(), 2);
  EXPECT_EQ(DM::getReviavalTank(), 0);
  EXPECT_FALSE(DM::GetItemSwimming());
  EXPECT_TRUE(DM::GetIsPlayGameShowRating());
  EXPECT_FALSE(DM::GetIsTankHelper());
  EXPECT_EQ(DM::Life(), 5);
  // Three hours bring the lives from 3 to 5, and no recruit time is left running.
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
  EXPECT_EQ(DM::GetTimeOpenApplication(), std::to_string(now()));
}

TEST_F(StartupTest, BrokenPacksShowTheErrorScreenAndNothingElseRuns) {
  for (const auto& file : Files::List(AppFolders::StreamingAssets(), "*.up")) Files::Delete(file);
  // Serves as a marker: it would be cleared if the reset ran.
  DM::SetIsLoadBackGame(true);
  StartApp();
  EXPECT_FALSE(GRIVFlashScene::PacksOpen());
  EXPECT_NE(engine().FindObjectOfType<PackErrorScreen>(), nullptr);
  // Longer than the three-second hold, so a menu that was merely delayed would have appeared by
  // now.
  RunFor(4);
  EXPECT_EQ(ActiveScene(), kStartupSceneName);
  EXPECT_TRUE(DM::IsLoadBackGame()) << "the run state is reset only by a start-up that goes on to the menu";
}

}  // namespace
}  // namespace orv
