/*
 * Passes ad requests to the engine's ads service and turns its answers into rewards and events. A
 * rewarded video goes through _ShowVideo, which takes a plain function pointer, so the gold amount
 * travels in the static Reward instead of in the callback. The Complete methods change the profile
 * first and raise their event afterwards. An interstitial gives no reward; it stops the game's
 * time until its close callback arrives.
 */
#include "shop/GRIVAdsManager.h"

#include <algorithm>
#include <limits>

#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "profile/GRIVDataManager.h"

namespace orv {

AdsService* GRIVAdsManager::_Service(Engine& engine) {
  return engine.GetSystem<AdsService>();
}

// Here as in the two Check methods, a platform without an ads service simply answers false.
bool GRIVAdsManager::IsInit(Engine& engine) {
  const AdsService* service = _Service(engine);
  return service && service->IsInitialized();
}

void GRIVAdsManager::InitAds(Engine& engine) {
  AdsService* service = _Service(engine);
  if (!service || service->IsInitialized()) return;
  if (Device::InternetReachability() == NetworkReachability::NotReachable) return;
  service->Initialize();
}

bool GRIVAdsManager::CheckInterstitial(Engine& engine) {
  const AdsService* service = _Service(engine);
  return service && service->IsInterstitialReady();
}

bool GRIVAdsManager::CheckRewardVideo(Engine& engine) {
  const AdsService* service = _Service(engine);
  return service && service->IsRewardedVideoReady();
}

void GRIVAdsManager::ShowInterstitial(Engine& engine) {
  if (GRIVDataManager::getRemoveAds()) return;
  AdsService* service = _Service(engine);
  // Without a service no ad would ever close, so the game is not stopped for one.
  if (!service) return;
  // Read before the game is stopped; afterwards the value would be 0.
  _TimeScale = engine.time().timeScale;
  engine.SetTimeScale(0);
  // This callback is what sets time running again. It holds the engine by reference, so the engine
  // has to outlive the ad.
  service->ShowInterstitial([&engine] { InterstitialClosed(engine); });
}

void GRIVAdsManager::InterstitialClosed(Engine& engine) {
  engine.SetTimeScale(1);
}

void GRIVAdsManager::_ShowVideo(Engine& engine, void (*complete)(bool)) {
  AdsService* service = _Service(engine);
  if (!service) {
    // The answer comes before this method returns, so callers must have their state ready before
    // they call it.
    complete(false);
    return;
  }
  service->ShowRewardedVideo(complete);
}

void GRIVAdsManager::ShowRewardVideo(Engine& engine) {
  Log::Debug() << "ShowRewardVideo";
  _ShowVideo(engine, &CompleteMethod);
}

void GRIVAdsManager::CompleteMethod(bool completed) {
  if (!completed) {
    ShowAdsFailEvent.Raise();
    return;
  }
  // The life is granted before the event, so a subscriber that reads the profile finds the new
  // count.
  GRIVDataManager::SetLifePlayer(GRIVDataManager::LifePlayer() + 1);
  ShowAdsCompleteEvent.Raise();
}

void GRIVAdsManager::ShowRewardVideoGold(Engine& engine, std::int64_t reward) {
  // Set before the video is asked for, because CompleteMethodGold reads it and may run during the
  // call below.
  Reward = reward;
  _ShowVideo(engine, &CompleteMethodGold);
}

void GRIVAdsManager::CompleteMethodGold(bool completed) {
  if (!completed) {
    ShowAdsFailGoldEvent.Raise();
    return;
  }
  // The profile keeps gold as a 32-bit number: the sum stops at its limits instead of wrapping.
  const std::int64_t gold =
      std::clamp<std::int64_t>(std::int64_t{GRIVDataManager::GetGoldPlayer()} + Reward,
                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The sum was formed in 64 bits, so the cast is exact after clamping: 2,147,483,600 gold plus a
  // reward of 100 is stored as 2,147,483,647.
  GRIVDataManager::SetGoldPlayer(static_cast<int>(gold));
  ShowAdsCompleteGoldEvent.Raise();
}

// Subscribers keep the returned subscription, as std::function objects cannot be compared and a
// handler could not be found again by its value.
GRIVAdsManager::Subscription GRIVAdsManager::add_ShowAdsCompleteEvent(ShowAdsComplete handler) {
  return ShowAdsCompleteEvent.Add(std::move(handler));
}
bool GRIVAdsManager::remove_ShowAdsCompleteEvent(Subscription subscription) {
  return ShowAdsCompleteEvent.Remove(subscription);
}
GRIVAdsManager::Subscription GRIVAdsManager::add_ShowAdsFailEvent(ShowAdsComplete handler) {
  return ShowAdsFailEvent.Add(std::move(handler));
}
bool GRIVAdsManager::remove_ShowAdsFailEvent(Subscription subscription) {
  return ShowAdsFailEvent.Remove(subscription);
}
GRIVAdsManager::Subscription GRIVAdsManager::add_ShowAdsCompleteGoldEvent(ShowAdsComplete handler) {
  return ShowAdsCompleteGoldEvent.Add(std::move(handler));
}
bool GRIVAdsManager::remove_ShowAdsCompleteGoldEvent(Subscription subscription) {
  return ShowAdsCompleteGoldEvent.Remove(subscription);
}
GRIVAdsManager::Subscription GRIVAdsManager::add_ShowAdsFailGoldEvent(ShowAdsComplete handler) {
  return ShowAdsFailGoldEvent.Add(std::move(handler));
}
bool GRIVAdsManager::remove_ShowAdsFailGoldEvent(Subscription subscription) {
  return ShowAdsFailGoldEvent.Remove(subscription);
}

// All of this is static and would otherwise carry over from one test to the next.
void GRIVAdsManager::Reset() {
  ShowAdsCompleteEvent.Clear();
  ShowAdsFailEvent.Clear();
  ShowAdsCompleteGoldEvent.Clear();
  ShowAdsFailGoldEvent.Clear();
  Reward = 0;
  _TimeScale = 1;
}

}  // namespace orv
