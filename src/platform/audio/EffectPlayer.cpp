/*
 * Forwards effect requests to the back end, clamping volumes to 0..1 and tracking the pause state.
 */
#include "platform/audio/EffectPlayer.h"

#include <algorithm>

namespace orv {

void EffectPlayer::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (clip) backend_.PlayEffect(clip, std::clamp(volumeScale, 0.0f, 1.0f));
}

void EffectPlayer::Stop() {
  // Stopped sounds leave nothing to resume, so stopping also ends a pause.
  paused_ = false;
  backend_.StopEffects();
}

void EffectPlayer::Pause() {
  paused_ = true;
  backend_.PauseEffects();
}

void EffectPlayer::UnPause() {
  paused_ = false;
  backend_.ResumeEffects();
}

void EffectPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_.SetEffectVolume(volume_);
}

}  // namespace orv
