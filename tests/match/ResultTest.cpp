/*
 * Wins maps and checks the summary that follows: the stars earned, the records saved, the rows
 * counting up over time and where the button leads. The campaign records must be prepared before
 * the battle starts, because winning writes stars and the next open map into them. Most tests skip
 * the fighting by making the last enemy fall, then wait 3.1 s, as the summary opens about three
 * seconds after the win. Stars depend on the power-ups taken and the revivals used, and the rule
 * is also tested alone without a battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVHeadQuater.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVTankManager.h"
#include "match/ScenePlay.h"
#include "platform/core/Engine.h"
#include "platform/gameservices/ScriptedGameServices.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/EnemyWaveWatch.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;
using K = GRIVActionItemType;

class ResultTest : public MatchFixture {
 protected:
  // The campaign records as the map selection prepares them: 420 maps, only the first open, no stars.
  static void PrepareCampaign() {
    // Despite its name, a true BlockMap marks a map as open, so only map 0 can be played at first.
    GRIVDataManager::LIST_INFO_MAP maps;
    for (int i = 0; i < 420; ++i) maps.lsInfoMap.push_back({i, i == 0});
    D::SaveAllMap(maps);
    D::SaveStageMap(std::vector<int>(420, 0));
  }
  GRIVPopupResult& Result() { return *Match()._pnlResult; }
  bool Shown() { return Result()._content->activeSelf(); }
  std::string RowText(std::size_t row, const char* part) {
    return Result()._lsTanks[row]->FindChild(part)->GetComponent<Text>()->text;
  }
  // The last enemy of the map falls.
  void WinNow() {
    // With the number left set to 1, taking one tank off the panel reaches zero and wins the map
    // without any enemy being on the field.
    Panel().SetNumberTankNPC(1);
    Tanks().RemoveTankMenu();
  }
};

TEST_F(ResultTest, AWonMapCountsUpAwardsStarsUnlocksTheNextMapAndSubmitsTheScore) {
  PrepareCampaign();
  // Score and sign-in are set before the battle; the submissions checked later need a signed-in
  // player.
  D::SetScoreNow(1000);
  Services().signedIn = true;
  StartBattle(TestMap().HeadquartersWall());
  // Two power-ups taken before the enemies come, and every enemy killed as it appears.
  Take(K::ITEM_TANK);
  Take(K::ITEM_TANK);
  EnemyWaveWatch watch(engine());
  // The time limit ends the loop if the enemies never run out, and the checks below then fail
  // instead of the test hanging.
  while (Panel().NumberTankNPC() > 0 && engine().time().unscaledTime < 300) {
    Frames(1);
    watch.Look(true);
  }
  ASSERT_EQ(watch.spawns().size(), 20u);
  const int score = Match().Point();
  // The summary must still be closed at 2.9 s and open by 3.1 s.
  RunFor(2.9f);
  EXPECT_FALSE(Shown());
  RunFor(0.2f);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Match().IsWin());

  // Recorded before anything is pressed.
  EXPECT_EQ(Result().Star(), 3);
  EXPECT_EQ(D::GetDataStageMap()[0], 3);
  // Winning map 0 opens map 1 and no further; the flag moves to index 1 as well.
  EXPECT_TRUE(D::GetDataAllMap().lsInfoMap[1].BlockMap);
  EXPECT_FALSE(D::GetDataAllMap().lsInfoMap[2].BlockMap);
  EXPECT_EQ(D::GetLevelFlag(), 1);
  EXPECT_EQ(D::ScoreNow(), score);
  EXPECT_EQ(D::getBestScoreLeaderBoard(), score);
  EXPECT_EQ(D::GetMaxLevelStageLeaderBoard(), 1);
  EXPECT_EQ(Result()._txtLevel->text, "1");
  EXPECT_EQ(Result()._txtScore->text, std::to_string(score));
  EXPECT_EQ(Result()._txtBtnNext->text, "NEXT");
  Frames(2);
  EXPECT_EQ(Services().submissions,
            (std::vector<ScriptedGameServices::Submission>{{LeaderboardNames::leaderboard_score, score},
                                                           {LeaderboardNames::leaderboard_level, 1}}));

  // The rows count up one after another, about a second each, 1.5 s apart.
  RunFor(1.1f);
  EXPECT_EQ(RowText(0, "Count"), "18");
  EXPECT_EQ(RowText(0, "Points"), "1800");
  // About 6.6 s into the summary the fifth row has begun, but the total is still empty: it follows
  // five rows of 1.5 s, at about 7.5 s.
  RunFor(5.4f);
  EXPECT_EQ(RowText(1, "Count"), "2");
  EXPECT_EQ(RowText(1, "Points"), "400");
  EXPECT_EQ(RowText(4, "Count"), "2");
  EXPECT_EQ(RowText(4, "Points"), "1000");
  EXPECT_TRUE(Result()._txtNumberDestroy->text.empty());
  RunFor(1.1f);
  // The total adds the power-ups to the enemies: 18 + 2 + 2 = 22.
  EXPECT_EQ(Result()._txtNumberDestroy->text, "22");
  RunFor(1.2f);
  for (const auto& star : Result()._lsStars) {
    EXPECT_TRUE(star->activeSelf());
    EXPECT_TRUE(star->FindChild("Filled")->activeSelf());
  }
  EXPECT_TRUE(Result()._objNext->activeSelf());

  Tap(*Result()._objNext);
  Frames(6);
  // The battle itself was the first load of the scene and the button causes the second. The flag
  // stays at 1, so pressing the button does not advance the campaign again.
  EXPECT_EQ(Loads(std::string(kScenePlayName)), 2);
  EXPECT_EQ(D::GetLevelFlag(), 1);
}

struct StarCase {
  int items;
  int revivals;
  int stars;
};

class StarRule : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarRule, TwoPowerUpsWithoutARevivalEarnThree) {
  const StarCase& c = GetParam();
  // The last slot of the list holds the power-ups taken; the 20 in the first are enemies and do
  // not change the stars in these cases.
  EXPECT_EQ(GRIVPopupResult::StarRule({20, 0, 0, 0, c.items}, c.revivals), c.stars);
}

// With two or more power-ups, each revival in these cases costs a star: 3, 2, 1. With fewer than
// two the result is one star, with or without a revival.
INSTANTIATE_TEST_SUITE_P(Cases, StarRule,
                         ::testing::Values(StarCase{2, 0, 3}, StarCase{5, 0, 3}, StarCase{2, 1, 2},
                                           StarCase{2, 2, 1}, StarCase{1, 0, 1}, StarCase{0, 1, 1}));

// The stars the summary shows: as many filled stars as were earned, the rest empty.
class ResultStarsShown : public ResultTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(ResultStarsShown, OnlyTheEarnedStarsAreFilled) {
  const StarCase& c = GetParam();
  PrepareCampaign();
  StartBattle(TestMap());
  StopWaves();
  for (int i = 0; i < c.items; ++i) Take(K::ITEM_BOMB);
  // Written directly, so that no tank has to be lost to get the wanted number of revivals.
  D::setReviavalTank(c.revivals);
  WinNow();
  RunFor(3.1f);
  ASSERT_TRUE(Shown());
  ASSERT_EQ(Result().Star(), c.stars);
  // Five rows 1.5 s apart, the total, then a star every third of a second.
  RunFor(5 * 1.5f + 0.2f + 1.2f);
  for (std::size_t s = 0; s < Result()._lsStars.size(); ++s) {
    const Ref<GameObject>& star = Result()._lsStars[s];
    EXPECT_TRUE(star->activeSelf()) << "star " << s + 1;
    // With 2 stars earned, positions 0 and 1 are filled and position 2 is shown empty.
    EXPECT_EQ(star->FindChild("Filled")->activeSelf(), static_cast<int>(s) < c.stars) << "star " << s + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(OneTwoThree, ResultStarsShown,
                         ::testing::Values(StarCase{0, 0, 1}, StarCase{2, 1, 2}, StarCase{2, 0, 3}));

TEST_F(ResultTest, TheLastMapOfAStageLeadsToTheMenuAndOpensTheNextStage) {
  PrepareCampaign();
  // Maps are counted from 0 and a stage has 35, so 34 is the last of the first stage and 35 opens
  // the second.
  StartBattle(TestMap(), 1, 34);
  StopWaves();
  WinNow();
  RunFor(3.1f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Result()._txtBtnNext->text, "MENU");
  EXPECT_TRUE(D::GetShowAnimationStage());
  EXPECT_EQ(D::GetLevelStageGame(), 0);
  EXPECT_TRUE(D::GetDataAllMap().lsInfoMap[35].BlockMap);
  EXPECT_EQ(D::GetLevelFlag(), 35);
  EXPECT_EQ(Result().Star(), 1);
  // Lets the rows, the total and the stars finish, about nine seconds, before the button is
  // pressed.
  RunFor(10);
  Tap(*Result()._objNext);
  Frames(2);
  EXPECT_TRUE(D::GetMoveMapGame());
}

TEST_F(ResultTest, TheLastCampaignMapUnlocksNothingMoreAndTheFlagStillMovesOn) {
  PrepareCampaign();
  StartBattle(TestMap(), 1, 419);
  StopWaves();
  WinNow();
  RunFor(3.1f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(D::GetDataAllMap().lsInfoMap.size(), 420u);
  // The flag ends one past the last index, 419, so it must not be used to look up a map without a
  // range check.
  EXPECT_EQ(D::GetLevelFlag(), 420);
}

TEST_F(ResultTest, APictureMapKeepsTheLatestStarsAndTheCampaignTheBest) {
  D::SetDataStarMapNice(std::vector<int>(17, 3));
  // The picture map number counts from 1: map 5 keeps its stars at index 4, and the next map is 6.
  StartPictureMap(TestMap(), 5);
  StopWaves();
  WinNow();
  RunFor(3.1f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Result()._txtTitleModePlay->text, "Awesome Map");
  EXPECT_EQ(Result()._txtLevel->text, "Heart Eyes");
  // No power-up was taken, so one star is earned and it replaces the 3 saved before. The campaign
  // half below also earns one star, but there the saved 3 stays.
  EXPECT_EQ(D::DataStarMapNice()[4], 1);
  EXPECT_EQ(D::IndexNiceMap(), 6);
  EXPECT_EQ(Result()._txtBtnNext->text, "NEXT");

  PrepareCampaign();
  std::vector<int> stars(420, 0);
  stars[3] = 3;
  D::SaveStageMap(stars);
  StartBattle(TestMap(), 1, 3);
  StopWaves();
  WinNow();
  RunFor(3.1f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(D::GetDataStageMap()[3], 3);
}

TEST_F(ResultTest, ARevivalCostsAStar) {
  PrepareCampaign();
  // The one spare tank makes the revival possible; without it the two bombs would be worth three
  // stars.
  D::SetLifePlayer(1);
  StartBattle(TestMap());
  StopWaves();
  Take(K::ITEM_BOMB);
  Take(K::ITEM_BOMB);
  DestroyPlayer();
  RunFor(2.5f);
  ASSERT_TRUE(Player().activeSelf());
  EXPECT_EQ(D::getReviavalTank(), 1);
  WinNow();
  RunFor(3.1f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Result().Star(), 2);
  // The summary clears the revival count, so it does not cost a star on the next map.
  EXPECT_EQ(D::getReviavalTank(), 0);
}

}  // namespace
}  // namespace orv::test
