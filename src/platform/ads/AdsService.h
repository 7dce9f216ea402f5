#pragma once

#include <functional>

#include "platform/services/ServiceSystem.h"

namespace orv {

// The mobile ads service: full-screen interstitials and rewarded videos, no banners. It is an engine system;
// the game finds it with engine.GetSystem<AdsService>().
//
// Every answer arrives on the main thread at the start of a frame after the call that asked for it, once the
// ad has closed. A show is always answered, even when it cannot be served (nothing ready, another ad already
// up): an interstitial as closed, a rewarded video as not completed. A rewarded video completes only when it
// was watched to the end.
class AdsService : public ServiceSystem {
 public:
  using Closed = std::function<void()>;
  using Finished = std::function<void(bool completed)>;

  virtual bool IsInitialized() const = 0;
  // Starts initializing; IsInitialized turns true when the service is ready to load ads.
  virtual void Initialize() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowInterstitial(Closed closed) = 0;
  virtual void ShowRewardedVideo(Finished finished) = 0;
  // An ad is on the screen.
  virtual bool IsShowing() const = 0;
};

}  // namespace orv
