/*
 * Plays back scripted outcomes instead of showing ads. A served show stores its callback in open_,
 * which is also what IsShowing looks at, and Close hands it on to Answer. Without holdOpen both
 * happen in one call.
 */
#include "platform/ads/ScriptedAds.h"

#include <utility>

namespace orv {

void ScriptedAds::Initialize() {
  ++initializeRequests;
  if (initializeSucceeds) Answer([this] { initialized = true; });
}

void ScriptedAds::ShowInterstitial(Closed closed) {
  if (!interstitialReady || IsShowing()) {
    ++unservedShows;
    Answer(std::move(closed));
    return;
  }
  Open(Kind::Interstitial, [closed = std::move(closed)](bool) { closed(); });
}

void ScriptedAds::ShowRewardedVideo(Finished finished) {
  if (!rewardedVideoReady || IsShowing()) {
    ++unservedShows;
    Answer([finished = std::move(finished)] { finished(false); });
    return;
  }
  Open(Kind::RewardedVideo, std::move(finished));
}

void ScriptedAds::Open(Kind kind, std::function<void(bool)> close) {
  shown.push_back(kind);
  open_ = std::move(close);
  if (!holdOpen) Close(rewardedVideoCompletes);
}

void ScriptedAds::Close(bool completed) {
  if (!open_) return;
  // Emptied at once, so a second Close does nothing.
  Answer([close = std::exchange(open_, nullptr), completed] { close(completed); });
}

}  // namespace orv
