#pragma once

#include "platform/audio/AudioClip.h"

namespace orv {

// Where sound goes: the SDL mixer (a device, or SDL's dummy driver headless) or a recorder for tests. Effects
// overlap on channels; music is one piece at a time. Volumes are 0..1.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void PlayEffect(const AudioClipPtr& clip, float volume) = 0;
  virtual void StopEffects() = 0;
  virtual void PauseEffects() = 0;
  virtual void ResumeEffects() = 0;
  virtual void SetEffectVolume(float volume) = 0;

  virtual void PlayMusic(const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool musicPlaying() const = 0;

  // Real time passed (for back ends that keep their own clock).
  virtual void Advance(float /*seconds*/) {}
};

}  // namespace orv
