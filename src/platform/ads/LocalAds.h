#pragma once

#include <cstddef>
#include <optional>

#include "platform/ads/AdsService.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/core/Ref.h"

namespace orv {

class Engine;

// How the local ads layer paces itself, in real seconds.
struct LocalAdsTiming {
  float initializeSeconds = 0.5f;
  // After initializing, and after each ad closes, the next ad is ready this much later.
  float loadSeconds = 1;
  // Interstitials are at least this far apart (from one closing to the next being ready).
  float interstitialIntervalSeconds = 30;
  // An interstitial's close button appears after this long; a rewarded video lasts this long.
  float interstitialSeconds = 5;
  float rewardedVideoSeconds = 15;
};

// The ads service of this platform: Orvello's own house ads as full-screen overlays (HouseAdOverlay), taking
// turns through the catalogue. It needs no network. Timings run on real time.
class LocalAds final : public AdsService {
 public:
  explicit LocalAds(Engine& engine, LocalAdsTiming timing = {});

  bool IsInitialized() const override;
  void Initialize() override;
  bool IsInterstitialReady() const override;
  bool IsRewardedVideoReady() const override;
  void ShowInterstitial(Closed closed) override;
  void ShowRewardedVideo(Finished finished) override;
  bool IsShowing() const override { return overlay() != nullptr; }

  // The ad on the screen, or none.
  HouseAdOverlay* overlay() const { return overlay_ && !overlay_->closed() ? overlay_.get() : nullptr; }
  const LocalAdsTiming& timing() const { return timing_; }

 private:
  double Now() const;
  bool Loaded() const;
  void Open(HouseAdOverlay::Kind kind, float seconds, HouseAdOverlay::Closed closed);

  Engine& engine_;
  LocalAdsTiming timing_;
  std::optional<double> initializedAt_;
  double loadedAt_ = 0;
  std::optional<double> interstitialAllowedAt_;
  std::size_t nextAd_ = 0;
  Ref<HouseAdOverlay> overlay_;
};

}  // namespace orv
