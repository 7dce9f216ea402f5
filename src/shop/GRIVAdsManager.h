#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/MulticastEvent.h"

namespace orv {

class AdsService;
class Engine;

// The game's only door to advertising: static operations over the engine's ads service (AdsService), which
// turn its answers into rewards and into four events that screens subscribe to. Interstitials between battles
// are skipped once the removal of ads is bought; the rewarded videos (one more tank life in a lost battle,
// gold in the shop) stay available after it. No banners. Main thread only; the service answers there.
class GRIVAdsManager {
 public:
  // A subscriber of the four events.
  using ShowAdsComplete = std::function<void()>;
  using Subscription = MulticastEvent<>::Subscription;

  GRIVAdsManager() = delete;

  // Gold promised by the gold video under way.
  static inline std::int64_t Reward = 0;

  // Whether the ads service reports itself initialized.
  static bool IsInit(Engine& engine);
  // Asks the service to initialize, unless it is already or the device has no network (a later call tries
  // again).
  static void InitAds(Engine& engine);
  static bool CheckInterstitial(Engine& engine);
  static bool CheckRewardVideo(Engine& engine);
  // Unless ads are removed: stops the game (time scale 0) and shows an interstitial; closing it runs the game
  // at time scale 1.
  static void ShowInterstitial(Engine& engine);
  // The life video: completed, one more life and ShowAdsCompleteEvent; otherwise ShowAdsFailEvent.
  static void ShowRewardVideo(Engine& engine);
  // The gold video: completed, `reward` more gold and then ShowAdsCompleteGoldEvent; otherwise
  // ShowAdsFailGoldEvent.
  static void ShowRewardVideoGold(Engine& engine, std::int64_t reward);
  // The game shows no banners.
  static void HideBanner() {}

  // The answers handed to the ads service.
  static void InterstitialClosed(Engine& engine);
  static void CompleteMethod(bool completed);
  static void CompleteMethodGold(bool completed);

  // After a completed and after a failed life video, after a completed and after a failed gold video.
  static Subscription add_ShowAdsCompleteEvent(ShowAdsComplete handler);
  static bool remove_ShowAdsCompleteEvent(Subscription subscription);
  static Subscription add_ShowAdsFailEvent(ShowAdsComplete handler);
  static bool remove_ShowAdsFailEvent(Subscription subscription);
  static Subscription add_ShowAdsCompleteGoldEvent(ShowAdsComplete handler);
  static bool remove_ShowAdsCompleteGoldEvent(Subscription subscription);
  static Subscription add_ShowAdsFailGoldEvent(ShowAdsComplete handler);
  static bool remove_ShowAdsFailGoldEvent(Subscription subscription);

  // The time scale the game ran at when the last interstitial opened.
  static float RememberedTimeScale() { return _TimeScale; }
  // Forgets subscribers, reward and remembered time scale, as at the start of the process (tests).
  static void Reset();

 private:
  static AdsService* _Service(Engine& engine);
  // Without an ads service a video cannot be watched: it counts as not completed.
  static void _ShowVideo(Engine& engine, void (*complete)(bool));

  static inline MulticastEvent<> ShowAdsCompleteEvent;
  static inline MulticastEvent<> ShowAdsFailEvent;
  static inline MulticastEvent<> ShowAdsCompleteGoldEvent;
  static inline MulticastEvent<> ShowAdsFailGoldEvent;
  static inline float _TimeScale = 1;
};

}  // namespace orv
