#pragma once

#include "platform/audio/AudioBackend.h"

namespace orv {

// Plays short sounds that may overlap. Stop, pause and resume act on everything it is playing; sounds started
// while paused play at once (a pause menu's own clicks are heard).
class EffectPlayer {
 public:
  explicit EffectPlayer(AudioBackend& backend) : backend_(backend) {}

  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool paused() const { return paused_; }
  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  AudioBackend& backend_;
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace orv
