#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "combat/GRIVPlayer.h"
#include "match/AutoPlayer.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVItem.h"
#include "match/GRIVTankManager.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "profile/GRIVDataManager.h"
#include "shop/GRIVAdsManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;

// The scripted player in the real battle scene, with the real local ads on short timings.
class AutoPlayerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LocalAdsTiming timing;
    timing.initializeSeconds = 0;
    timing.loadSeconds = 0;
    timing.interstitialIntervalSeconds = 0;
    timing.interstitialSeconds = 1;
    timing.rewardedVideoSeconds = 1;
    ads_ = &engine().AddSystem<LocalAds>(engine(), timing);
    ads_->Initialize();
    player_ = &engine().AddSystem<AutoPlayer>([this](const MatchReport& report) { reported_ = report; });
  }
  void TearDown() override {
    GRIVAdsManager::Reset();
    BattleFixture::TearDown();
  }
  // Runs until the scripted player says the match is over, or `seconds` of real time passed.
  void RunUntilOver(float seconds) {
    const double end = engine().time().unscaledTime + seconds;
    while (!player_->over() && engine().time().unscaledTime < end) Frames(1);
  }

  LocalAds* ads_ = nullptr;
  AutoPlayer* player_ = nullptr;
  std::optional<MatchReport> reported_;
};

TEST_F(AutoPlayerTest, PlaysAWholeMatchAndReportsHowItEnded) {
  Random::Seed(6);
  D::SetLifePlayer(2);
  // Steel around the headquarters: the match is decided by the player's tank.
  TestMap map;
  for (const auto& [row, column] : {std::pair{11, 5}, {11, 6}, {11, 7}, {12, 5}, {12, 7}}) map.Block(TILE_DATA::STEEL, row, column);
  StartBattle(map);
  RunUntilOver(400);
  ASSERT_TRUE(player_->over());
  ASSERT_TRUE(reported_);
  const MatchReport& report = *reported_;
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(report.score, Match().Point());
  EXPECT_GT(report.gameSeconds, 8);
  // With its headquarters safe, the player wins this map for every seed tried (1 to 6).
  EXPECT_TRUE(report.won);
  EXPECT_TRUE(Match().IsWin());
  EXPECT_EQ(std::accumulate(report.killed.begin(), report.killed.end(), 0), 20);
  EXPECT_EQ(report.killed[0], 18);
  EXPECT_EQ(report.killed[1], 2);
  EXPECT_EQ(report.stars, Match()._pnlResult->Star());
  EXPECT_EQ(report.powerUps, Tanks().lsCreateTanks[4]);
  EXPECT_TRUE(Match()._pnlResult->_objNext->activeSelf());
}

TEST_F(AutoPlayerTest, ClosesAnInterstitialWithItsCloseButton) {
  StartBattle(TestMap());
  StopWaves();
  Frames(2);
  ASSERT_TRUE(GRIVAdsManager::CheckInterstitial(engine()));
  GRIVAdsManager::ShowInterstitial(engine());
  Frames(2);
  ASSERT_NE(ads_->overlay(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 0);
  RunFor(0.5f);
  EXPECT_NE(ads_->overlay(), nullptr) << "closed before its count-down ended";
  RunFor(1.5f);
  EXPECT_EQ(ads_->overlay(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(AutoPlayerTest, WatchesTheOffersVideoToTheEndAndTakesTheReward) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  RunFor(1.5f);  // the local ads load
  Player().GetComponent<GRIVItem>()->itemShield = 0;
  Player().GetComponent<GRIVPlayer>()->Destroy();
  ASSERT_TRUE(Match().imgPopupShowAds->activeSelf());
  RunFor(6);
  EXPECT_FALSE(Match().IsGameOver());
  EXPECT_TRUE(Player().activeSelf());
  EXPECT_GT(Player().GetComponent<GRIVItem>()->itemShield, 0);
}

}  // namespace
}  // namespace orv::test
