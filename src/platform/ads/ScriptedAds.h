#pragma once

#include <functional>
#include <vector>

#include "platform/ads/AdsService.h"

namespace orv {

// A scriptable ads service for tests. The test sets readiness and outcomes; every request is recorded. A show
// that is not ready, or comes while an ad is up, is answered as the contract says (closed, not completed) and
// not recorded as shown. A shown ad closes at the next frame with the scripted outcome, unless holdOpen is
// set: then it stays up until the test calls Close.
class ScriptedAds final : public AdsService {
 public:
  enum class Kind { Interstitial, RewardedVideo };

  bool initialized = false;
  // Initialize makes the service initialized at the next frame, unless this is false.
  bool initializeSucceeds = true;
  bool interstitialReady = true;
  bool rewardedVideoReady = true;
  bool rewardedVideoCompletes = true;
  bool holdOpen = false;

  int initializeRequests = 0;
  std::vector<Kind> shown;
  int unservedShows = 0;

  bool IsInitialized() const override { return initialized; }
  void Initialize() override;
  bool IsInterstitialReady() const override { return interstitialReady; }
  bool IsRewardedVideoReady() const override { return rewardedVideoReady; }
  void ShowInterstitial(Closed closed) override;
  void ShowRewardedVideo(Finished finished) override;
  bool IsShowing() const override { return static_cast<bool>(open_); }

  // Closes the ad held open (a rewarded video as completed or not); its answer comes at the next frame.
  void Close(bool completed);

 private:
  void Open(Kind kind, std::function<void(bool)> close);

  std::function<void(bool)> open_;
};

}  // namespace orv
