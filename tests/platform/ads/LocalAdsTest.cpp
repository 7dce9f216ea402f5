#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

Vec2 Centre(const Component& widget) {
  const ScreenRect r = widget.gameObject().GetComponent<RectTransform>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

bool Inside(const ScreenRect& inner, float width, float height) {
  return inner.x >= 0 && inner.y >= 0 && inner.x + inner.w <= width && inner.y + inner.h <= height;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A local ads layer, initialized and with its first ads loaded. Frames are not drawn (hit tests lay the
// canvases out themselves) and run in quarter seconds, which add up exactly.
class LocalAdsTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    render->SetDrawOnlyCaptures(true);
    ads = &engine.AddSystem<LocalAds>(engine);
    ads->Initialize();
    Wait(timing().initializeSeconds + timing().loadSeconds);
  }
  const LocalAdsTiming& timing() const { return ads->timing(); }
  void Wait(float seconds) { RunFor(seconds, 0.25f); }

  // Where the close button of the ad on the screen is.
  Vec2 CloseButtonAt() {
    HouseAdOverlay& overlay = *ads->overlay();
    overlay.gameObject().GetComponent<Canvas>()->UpdateLayout();
    return Centre(*overlay.closeButton());
  }
  // Presses the close button and runs the frame.
  void PressClose() {
    input->InjectClick(CloseButtonAt());
    Frames(1);
  }

  LocalAds* ads = nullptr;
};

TEST_F(LocalAdsTest, IsReadyOnlyAfterInitializingAndLoading) {
  auto& fresh = engine.AddSystem<LocalAds>(engine);
  EXPECT_FALSE(fresh.IsInitialized());
  fresh.Initialize();
  Wait(timing().initializeSeconds);
  EXPECT_TRUE(fresh.IsInitialized());
  EXPECT_FALSE(fresh.IsRewardedVideoReady());
  Wait(timing().loadSeconds);
  EXPECT_TRUE(fresh.IsRewardedVideoReady());
  EXPECT_TRUE(fresh.IsInterstitialReady());
}

// The video plays on real time while the game stands still; closing it early is "not completed".
TEST_F(LocalAdsTest, RewardedVideoCompletesOnlyWhenWatchedToTheEnd) {
  const float length = timing().rewardedVideoSeconds;
  struct Case {
    float watched;
    bool completed;
  };
  for (const Case c : {Case{1, false}, Case{length - 0.25f, false}, Case{length, true}}) {
    SCOPED_TRACE(c.watched);
    Wait(timing().loadSeconds);
    ASSERT_TRUE(ads->IsRewardedVideoReady());
    std::optional<bool> completed;
    ads->ShowRewardedVideo([&](bool done) { completed = done; });
    ASSERT_TRUE(ads->IsShowing());
    engine.SetTimeScale(0);
    const double gameTime = engine.time().time;
    Wait(c.watched);
    EXPECT_FALSE(completed.has_value());
    EXPECT_EQ(ads->overlay()->watchedToEnd(), c.completed);
    PressClose();
    EXPECT_EQ(completed, c.completed);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_EQ(engine.time().time, gameTime);
    engine.SetTimeScale(1);
  }
}

// Until its count-down ends an interstitial cannot be closed and nothing below it can be pressed; it
// survives a scene change (the game loads the next map under it), and interstitials keep their distance.
TEST_F(LocalAdsTest, InterstitialClosesAfterItsCountDownAndKeepsItsDistance) {
  Canvas& game = UiBuilder::CreateCanvas(engine, "Game");
  int gamePresses = 0;
  Button& below = UiBuilder::CreateButton(game.gameObject(), "Below", {}, "", {0, 0}, {0, 0}, {1280, 720});
  below.onClick.AddListener([&] { ++gamePresses; });
  engine.DontDestroyOnLoad(game.gameObject());
  engine.scenes().Register("Next", [](Engine&) {});

  int closed = 0;
  ads->ShowInterstitial([&] { ++closed; });
  const Vec2 closeAt = CloseButtonAt();
  EXPECT_FALSE(ads->overlay()->closable());
  input->InjectClick(closeAt);
  Frames(1);
  engine.scenes().LoadScene("Next");
  Wait(timing().interstitialSeconds - 0.5f);
  input->InjectClick(closeAt);
  Frames(1);
  EXPECT_TRUE(ads->IsShowing());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(gamePresses, 0);

  Wait(0.5f);
  ASSERT_TRUE(ads->overlay()->closable());
  PressClose();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(gamePresses, 0);

  Wait(timing().loadSeconds);
  EXPECT_TRUE(ads->IsRewardedVideoReady());
  EXPECT_FALSE(ads->IsInterstitialReady());
  Wait(timing().interstitialIntervalSeconds - timing().loadSeconds);
  EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(LocalAdsTest, ShowsThatCannotBeServedAreAnsweredNextFrame) {
  std::optional<bool> first;
  std::optional<bool> second;
  int interstitialClosed = 0;
  ads->ShowRewardedVideo([&](bool done) { first = done; });
  ads->ShowRewardedVideo([&](bool done) { second = done; });
  ads->ShowInterstitial([&] { ++interstitialClosed; });
  EXPECT_FALSE(second.has_value());
  Frames(1);
  EXPECT_EQ(second, false);
  EXPECT_EQ(interstitialClosed, 1);
  EXPECT_FALSE(first.has_value());
  EXPECT_TRUE(ads->IsShowing());

  auto& uninitialized = engine.AddSystem<LocalAds>(engine);
  std::optional<bool> early;
  uninitialized.ShowRewardedVideo([&](bool done) { early = done; });
  Frames(1);
  EXPECT_EQ(early, false);
}

// The overlay's parts stay on the screen and apart from each other on wide, standard and square-ish screens.
TEST_F(LocalAdsTest, OverlayFitsEveryScreenShape) {
  for (const bool rewarded : {true, false}) {
    if (rewarded)
      ads->ShowRewardedVideo([](bool) {});
    else
      ads->ShowInterstitial([] {});
    HouseAdOverlay& overlay = *ads->overlay();
    Canvas& canvas = *overlay.gameObject().GetComponent<Canvas>();
    auto rect = [&overlay](const char* path) {
      return overlay.gameObject().FindChild(path)->GetComponent<RectTransform>()->screenRect();
    };
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      canvas.UpdateLayout(w, h);
      const auto W = static_cast<float>(w);
      const auto H = static_cast<float>(h);
      for (const char* part : {"Card", "Close", "Countdown", "Badge", "Sponsor", "Status"}) {
        EXPECT_TRUE(Inside(rect(part), W, H)) << part;
      }
      EXPECT_FALSE(Overlap(rect("Card"), rect("Close")));
      EXPECT_FALSE(Overlap(rect("Card"), rect("Status")));
      EXPECT_FALSE(Overlap(rect("Countdown"), rect("Close")));
      EXPECT_FALSE(Overlap(rect("Sponsor"), rect("Countdown")));
      if (rewarded) {
        EXPECT_TRUE(Inside(rect("Progress"), W, H));
        EXPECT_FALSE(Overlap(rect("Progress"), rect("Status")));
      }
    }
    Wait(timing().rewardedVideoSeconds);
    PressClose();
    Wait(timing().interstitialIntervalSeconds);
  }
}

}  // namespace
}  // namespace orv
