#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace orv {

// Sound through SDL_mixer: effects on mixing channels (more are added when all are busy, up to a limit),
// music on the mixer's music stream. With dummyDriver (headless runs) SDL mixes into nothing, at the real
// pace. When no device opens, it says so in the log and falls back to the dummy driver.
class MixerAudioBackend : public AudioBackend {
 public:
  explicit MixerAudioBackend(bool dummyDriver);
  ~MixerAudioBackend() override;

  bool open() const;

  void PlayEffect(const AudioClipPtr& clip, float volume) override;
  void StopEffects() override;
  void PauseEffects() override;
  void ResumeEffects() override;
  void SetEffectVolume(float volume) override;
  void PlayMusic(const AudioClipPtr& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool musicPlaying() const override;
  void Advance(float seconds) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
