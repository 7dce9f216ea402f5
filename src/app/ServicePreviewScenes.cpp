/*
 * Builds two scenes that show the house ads and the leaderboards screen with no match around them.
 * Each builder lays the same background and adds one component whose Start does the work: one runs
 * an endless routine that opens and closes ad overlays, the other opens the leaderboards screen
 * with ExamplePage as its source of entries.
 */
#include "app/ServicePreviewScenes.h"

#include "battlefield/GRIVFlashScene.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/device/WallClock.h"
#include "platform/gameservices/LeaderboardScreen.h"
#include "platform/render/Camera.h"

namespace orv {

namespace {

constexpr float kHoldSeconds = 3;

void BuildBackground(Engine& engine) {
  engine.CreateObject("FlashScene").AddComponent<GRIVFlashScene>();
  GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<Camera>().backgroundColor = Color::Bytes(28, 30, 40);
}

// Shows house ad after house ad, rewarded videos first, on the local ads layer's timings.
class HouseAdsPreview : public Component {
 protected:
  void Start() override { StartRoutine(Play()); }

 private:
  Routine Play() {
    const LocalAdsTiming timing;
    for (int round = 0;; ++round) {
      const bool rewarded = round % 2 == 0;
      const float length = rewarded ? timing.rewardedVideoSeconds : timing.interstitialSeconds;
      for (const HouseAd& ad : HouseAds()) {
        const auto kind = rewarded ? HouseAdOverlay::Kind::RewardedVideo : HouseAdOverlay::Kind::Interstitial;
        Ref<HouseAdOverlay> overlay = HouseAdOverlay::Open(engine(), kind, ad, length, nullptr);
        co_await WaitForSecondsRealtime(length + kHoldSeconds);
        // The overlay may be gone by the end of the wait, so the reference is tested before it is
        // used. The frame that follows separates this close from the next open.
        if (overlay) overlay->Close();
        co_await NextFrame();
      }
    }
  }
};

// Example entries: a run of rising scores over the past weeks, and the stages they reached.
LeaderboardPage ExamplePage(LeaderboardNames board) {
  // One day in ticks of 100 ns: 86,400 s times 10,000,000.
  constexpr std::int64_t kDay = 864'000'000'000;
  const std::int64_t today = WallClock::NowTicks();
  LeaderboardPage page;
  page.player = "preview";
  for (int i = 0; i < 14; ++i) {
    // Scores fall from 48,600 to 5,700 in steps of 3,300. Levels would run from 14 to 1, but those
    // above 12 are skipped, so that board gets 12 entries, the newest dated six days back (i = 2).
    const std::int64_t value = board == LeaderboardNames::leaderboard_level ? 14 - i : 48'600 - 3'300 * i;
    if (board == LeaderboardNames::leaderboard_level && value > 12) continue;
    page.entries.push_back({"preview", value, today - i * 3 * kDay});
  }
  // Entries are pushed highest first, so the front one is the best.
  page.best = page.entries.front().score;
  return page;
}

class LeaderboardPreview : public Component {
 protected:
  void Start() override { LeaderboardScreen::Open(engine(), &ExamplePage); }
};

}  // namespace

void BuildHouseAdsPreviewScene(Engine& engine) {
  BuildBackground(engine);
  engine.CreateObject("Preview").AddComponent<HouseAdsPreview>();
}

void BuildLeaderboardPreviewScene(Engine& engine) {
  BuildBackground(engine);
  engine.CreateObject("Preview").AddComponent<LeaderboardPreview>();
}

}  // namespace orv
