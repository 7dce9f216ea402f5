/*
 * Serves ads as full-screen overlays, timed by a clock that ignores the game's time scale. A
 * request that cannot be served is answered as closed or not watched; the others go through Open,
 * whose callback restarts the load delay before it runs the caller's part. Readiness is worked out
 * from stored times at each query, so no per-frame update is needed.
 */
#include "platform/ads/LocalAds.h"

#include <utility>

#include "platform/core/Engine.h"

namespace orv {

LocalAds::LocalAds(Engine& engine, LocalAdsTiming timing) : engine_(engine), timing_(timing) {}

double LocalAds::Now() const {
  return engine_.time().unscaledTime;
}

bool LocalAds::IsInitialized() const {
  return initializedAt_ && Now() >= *initializedAt_;
}

void LocalAds::Initialize() {
  // A repeated call must not push the schedule back.
  if (initializedAt_) return;
  initializedAt_ = Now() + timing_.initializeSeconds;
  loadedAt_ = *initializedAt_ + timing_.loadSeconds;
}

bool LocalAds::Loaded() const {
  return IsInitialized() && !IsShowing() && Now() >= loadedAt_;
}

bool LocalAds::IsInterstitialReady() const {
  return Loaded() && (!interstitialAllowedAt_ || Now() >= *interstitialAllowedAt_);
}

bool LocalAds::IsRewardedVideoReady() const {
  return Loaded();
}

void LocalAds::ShowInterstitial(Closed closed) {
  if (!IsInterstitialReady()) {
    Answer(std::move(closed));
    return;
  }
  Open(HouseAdOverlay::Kind::Interstitial, timing_.interstitialSeconds,
       [this, closed = std::move(closed)](bool) {
         // With the default timings, an interstitial closed at 100 s allows the next at 130 s,
         // while a rewarded video is ready at 101 s.
         interstitialAllowedAt_ = Now() + timing_.interstitialIntervalSeconds;
         Answer(closed);
       });
}

void LocalAds::ShowRewardedVideo(Finished finished) {
  if (!IsRewardedVideoReady()) {
    Answer([finished = std::move(finished)] { finished(false); });
    return;
  }
  Open(HouseAdOverlay::Kind::RewardedVideo, timing_.rewardedVideoSeconds,
       [this, finished = std::move(finished)](bool watched) {
         Answer([finished, watched] { finished(watched); });
       });
}

void LocalAds::Open(HouseAdOverlay::Kind kind, float seconds, HouseAdOverlay::Closed closed) {
  const auto ads = HouseAds();
  // Only opened ads take a turn.
  const HouseAd& ad = ads[nextAd_++ % ads.size()];
  overlay_ =
      HouseAdOverlay::Open(engine_, kind, ad, seconds, [this, closed = std::move(closed)](bool watched) {
        loadedAt_ = Now() + timing_.loadSeconds;
        closed(watched);
      });
}

}  // namespace orv
