/*
 * Plays the ads front together with the local house-ad layer from start-up to the pressed close
 * button. Time is moved by engine frames, first until an ad is loaded and then until it may be
 * closed, and the button is clicked where the layout puts it. The outcome is read from the
 * profile, the events and the engine's clock.
 */
#include <gtest/gtest.h>

#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "profile/GRIVDataManager.h"
#include "shop/GRIVAdsManager.h"
#include "support/FakeDevice.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

// The ads front on the house-ad layer, driven through injected pointer input as a player would.
class AdsOnTheLocalLayerTest : public test::ProfileFixture {
 protected:
  // The front is used through static calls, so it is reset before each test. The wait covers
  // start-up and loading one after the other, and afterwards an ad is ready to show.
  void SetUp() override {
    ProfileFixture::SetUp();
    test::UseFakeDevice();
    GRIVAdsManager::Reset();
    input = &engine.AddSystem<InputSystem>();
    ads = &engine.AddSystem<LocalAds>(engine);
    GRIVAdsManager::InitAds(engine);
    Wait(ads->timing().initializeSeconds + ads->timing().loadSeconds);
  }
  void TearDown() override {
    // The subscriptions capture a test's local variables by reference, so the front is reset
    // before another test could raise its events.
    GRIVAdsManager::Reset();
    ProfileFixture::TearDown();
  }
  // Quarter-second frames, which add up exactly.
  void Wait(float seconds) {
    // Unscaled time is measured because an interstitial holds the time scale at zero: the game's
    // own time would stand still and the loop would never end.
    const double end = engine.time().unscaledTime + seconds;
    while (engine.time().unscaledTime < end) engine.Frame(0.25f);
  }
  Vec2 CloseButtonAt() {
    HouseAdOverlay& overlay = *ads->overlay();
    // The layout is brought up to date first, since the rectangle read below depends on it. The
    // click goes to the centre: x 100 with width 40 gives 120.
    overlay.gameObject().GetComponent<Canvas>()->UpdateLayout();
    const ScreenRect r = overlay.closeButton()->gameObject().GetComponent<RectTransform>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Press(Vec2 at) {
    // The click is only queued here; the frame after it delivers it to the button.
    input->InjectClick(at);
    engine.Frame(0.25f);
  }

  Engine engine;
  InputSystem* input = nullptr;
  LocalAds* ads = nullptr;
};

TEST_F(AdsOnTheLocalLayerTest, GoldVideoWatchedToTheEndAddsTheGoldOnce) {
  GRIVDataManager::SetGoldPlayer(40);
  int completed = 0;
  int failed = 0;
  GRIVAdsManager::add_ShowAdsCompleteGoldEvent([&] { ++completed; });
  GRIVAdsManager::add_ShowAdsFailGoldEvent([&] { ++failed; });
  ASSERT_TRUE(GRIVAdsManager::CheckRewardVideo(engine));
  GRIVAdsManager::ShowRewardVideoGold(engine, 500);
  Wait(ads->timing().rewardedVideoSeconds);
  // Read once and kept, because after the first press there may be no overlay left to ask for its
  // button.
  const Vec2 close = CloseButtonAt();
  Press(close);
  // A second click at the same place must not pay again: 40 and 500 make 540, with one completion
  // event.
  Press(close);
  EXPECT_EQ(GRIVDataManager::GetGoldPlayer(), 540);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(AdsOnTheLocalLayerTest, InterstitialHoldsTheGameUntilClosed) {
  engine.SetTimeScale(0.5f);
  ASSERT_TRUE(GRIVAdsManager::CheckInterstitial(engine));
  GRIVAdsManager::ShowInterstitial(engine);
  const double gameTime = engine.time().time;
  Wait(ads->timing().interstitialSeconds);
  // Frames ran for the whole length of the ad, yet the game's time is exactly where it was when
  // the ad opened.
  EXPECT_EQ(engine.time().time, gameTime);
  Press(CloseButtonAt());
  // The speed goes back to 1, not to the 0.5 set before the ad.
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_FALSE(ads->IsShowing());
}

}  // namespace
}  // namespace orv
