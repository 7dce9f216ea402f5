/*
 * Checks the ads front against a scripted service: start-up, readiness, the pause around an
 * interstitial, and rewards for the two kinds of video. Results arrive with the next engine frame,
 * and handlers subscribed in the fixture write down each event along with the lives and gold held
 * at that moment. Comparing those entries shows both which event was raised and whether the reward
 * was already in the profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ScriptedAds.h"
#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"
#include "shop/GRIVAdsManager.h"
#include "support/FakeDevice.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using Kind = ScriptedAds::Kind;

// A fresh profile, an online device and the scripted ads service; the events journal what they raise.
class GRIVAdsManagerTest : public test::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    device = &test::UseFakeDevice();
    ads = &engine.AddSystem<ScriptedAds>();
    // The service starts out initialized, so tests can show ads at once; the start-up test
    // switches this off again.
    ads->initialized = true;
    // The reset comes before the subscriptions, so the four handlers are added to a front that
    // holds nothing from an earlier test.
    GRIVAdsManager::Reset();
    GRIVAdsManager::add_ShowAdsCompleteEvent([this] { Heard("life complete"); });
    GRIVAdsManager::add_ShowAdsFailEvent([this] { Heard("life fail"); });
    GRIVAdsManager::add_ShowAdsCompleteGoldEvent([this] { Heard("gold complete"); });
    GRIVAdsManager::add_ShowAdsFailGoldEvent([this] { Heard("gold fail"); });
  }
  void TearDown() override {
    // The handlers capture the fixture, which is about to be destroyed, so the front is reset
    // while it still exists.
    GRIVAdsManager::Reset();
    ProfileFixture::TearDown();
  }
  // What the profile holds when an event is raised.
  void Heard(const std::string& event) {
    // The profile is read while the event is being raised, not after the frame. An event raised
    // ahead of its reward would therefore be written down with the old amounts, for example gold
    // 120 instead of 620.
    events.push_back(event + " lives " + std::to_string(GRIVDataManager::LifePlayer()) + " gold " +
                     std::to_string(GRIVDataManager::GetGoldPlayer()));
  }
  // Must build the same text as Heard, word for word, as the tests compare the two strings.
  std::string Expect(const std::string& event, int lives, int gold) const {
    return event + " lives " + std::to_string(lives) + " gold " + std::to_string(gold);
  }

  Engine engine;
  test::FakeDeviceInfo* device = nullptr;
  ScriptedAds* ads = nullptr;
  std::vector<std::string> events;
};

TEST_F(GRIVAdsManagerTest, InitAdsAsksOnlyWhenNotInitializedAndOnline) {
  ads->initialized = false;
  device->reachability = NetworkReachability::NotReachable;
  GRIVAdsManager::InitAds(engine);
  EXPECT_EQ(ads->initializeRequests, 0);
  // Coming online does nothing by itself: the front has to be asked again, and mobile data is as
  // good as a local network.
  device->reachability = NetworkReachability::ViaCarrierDataNetwork;
  GRIVAdsManager::InitAds(engine);
  EXPECT_EQ(ads->initializeRequests, 1);
  // The request has gone out but is answered with the next frame, so until then the front must not
  // claim to be ready.
  EXPECT_FALSE(GRIVAdsManager::IsInit(engine));
  engine.Frame(0.02f);
  EXPECT_TRUE(GRIVAdsManager::IsInit(engine));
  // Once initialized, another call sends no second request.
  GRIVAdsManager::InitAds(engine);
  EXPECT_EQ(ads->initializeRequests, 1);
}

TEST_F(GRIVAdsManagerTest, ReadinessIsTheServices) {
  ads->interstitialReady = false;
  EXPECT_FALSE(GRIVAdsManager::CheckInterstitial(engine));
  EXPECT_TRUE(GRIVAdsManager::CheckRewardVideo(engine));
  // The two kinds are switched off one at a time, which shows that each check asks about its own
  // kind.
  ads->rewardedVideoReady = false;
  EXPECT_FALSE(GRIVAdsManager::CheckRewardVideo(engine));
}

// The game stops while the interstitial is up and runs at normal speed after it, even if it was slowed
// before.
TEST_F(GRIVAdsManagerTest, InterstitialPausesTheGameAndResumesAtNormalSpeed) {
  // Keeps the ad up until the test closes it, so that frames can pass underneath.
  ads->holdOpen = true;
  engine.SetTimeScale(0.5f);
  GRIVAdsManager::ShowInterstitial(engine);
  EXPECT_EQ(ads->shown, std::vector<Kind>{Kind::Interstitial});
  EXPECT_EQ(engine.time().timeScale, 0);
  // The slowed speed is remembered, yet the last check of this test finds 1 after closing: the
  // remembered value is not what the game resumes at.
  EXPECT_EQ(GRIVAdsManager::RememberedTimeScale(), 0.5f);
  for (int i = 0; i < 3; ++i) engine.Frame(0.1f);
  EXPECT_EQ(engine.time().timeScale, 0);
  // No frame ran before the ad, and the three of 0.1 s under it advance the game by 0 each, so the
  // clock still reads zero.
  EXPECT_EQ(engine.time().time, 0);
  ads->Close(true);
  engine.Frame(0.1f);
  EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(GRIVAdsManagerTest, AfterRemovingAdsNoInterstitialButBothVideosStillReward) {
  GRIVDataManager::setRemoveAds(true);
  const int lives = GRIVDataManager::LifePlayer();
  const int gold = GRIVDataManager::GetGoldPlayer();
  GRIVAdsManager::ShowInterstitial(engine);
  EXPECT_TRUE(ads->shown.empty());
  // With no ad shown, the game must not have been stopped either, since no closing would start it
  // again.
  EXPECT_EQ(engine.time().timeScale, 1);

  GRIVAdsManager::ShowRewardVideo(engine);
  GRIVAdsManager::ShowRewardVideoGold(engine, 500);
  engine.Frame(0.02f);
  EXPECT_EQ(ads->shown, (std::vector<Kind>{Kind::RewardedVideo, Kind::RewardedVideo}));
  // Both videos finish in one frame, in the order they were shown. The second entry already has
  // the extra life from the first, and the gold is added on top.
  EXPECT_EQ(events, (std::vector<std::string>{Expect("life complete", lives + 1, gold),
                                              Expect("gold complete", lives + 1, gold + 500)}));
}

// Each reward is in the profile before its event is raised; a video that is not completed gives nothing.
TEST_F(GRIVAdsManagerTest, VideosRewardOnlyWhenCompleted) {
  const int lives = GRIVDataManager::LifePlayer();
  GRIVDataManager::SetGoldPlayer(120);
  struct Case {
    bool goldVideo;
    bool completes;
    std::string event;
    int lives;
    int gold;
  };
  // The rows build on one another, as the profile is not put back between them. The life from the
  // first row stays through the rest, and 120 gold becomes 620 in the third; the failing rows
  // repeat the amounts of the row before.
  const Case cases[] = {
      {false, true, "life complete", lives + 1, 120},
      {false, false, "life fail", lives + 1, 120},
      {true, true, "gold complete", lives + 1, 620},
      {true, false, "gold fail", lives + 1, 620},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    events.clear();
    ads->rewardedVideoCompletes = c.completes;
    if (c.goldVideo) {
      GRIVAdsManager::ShowRewardVideoGold(engine, 500);
      // The amount is held from the moment the video is shown, before it is known whether it will
      // be completed.
      EXPECT_EQ(GRIVAdsManager::Reward, 500);
    } else {
      GRIVAdsManager::ShowRewardVideo(engine);
    }
    // Showing a video raises nothing by itself; its outcome comes with the frame below.
    EXPECT_TRUE(events.empty());
    engine.Frame(0.02f);
    EXPECT_EQ(events, std::vector<std::string>{Expect(c.event, c.lives, c.gold)});
  }
}

TEST_F(GRIVAdsManagerTest, UnsubscribedScreensHearNothing) {
  // Starts from a cleared front, so the counter's subscription is the one under test.
  GRIVAdsManager::Reset();
  int heard = 0;
  const auto subscription = GRIVAdsManager::add_ShowAdsCompleteGoldEvent([&] { ++heard; });
  // The completion is called directly, with no ad shown, to raise the event on its own.
  GRIVAdsManager::CompleteMethodGold(true);
  EXPECT_TRUE(GRIVAdsManager::remove_ShowAdsCompleteGoldEvent(subscription));
  // Removing the same subscription again reports false and does no harm; the completion that
  // follows leaves the count at 1.
  EXPECT_FALSE(GRIVAdsManager::remove_ShowAdsCompleteGoldEvent(subscription));
  GRIVAdsManager::CompleteMethodGold(true);
  EXPECT_EQ(heard, 1);
}

// Without an ads service nothing can close an interstitial, so the game is not stopped; a video fails.
TEST_F(GRIVAdsManagerTest, WithoutAnAdsServiceTheGameGoesOn) {
  Engine bare;
  EXPECT_FALSE(GRIVAdsManager::IsInit(bare));
  EXPECT_FALSE(GRIVAdsManager::CheckInterstitial(bare));
  GRIVAdsManager::InitAds(bare);
  GRIVAdsManager::ShowInterstitial(bare);
  EXPECT_EQ(bare.time().timeScale, 1);
  GRIVAdsManager::ShowRewardVideo(bare);
  // The failure is raised within the call, as no frame is run. The handlers belong to the front
  // and not to an engine, so they hear it from this one too, and the single entry shows that the
  // interstitial raised nothing.
  EXPECT_EQ(events, std::vector<std::string>{Expect("life fail", GRIVDataManager::LifePlayer(),
                                                    GRIVDataManager::GetGoldPlayer())});
}

}  // namespace
}  // namespace orv
