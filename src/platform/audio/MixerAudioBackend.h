#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace orv {

// Sound through SDL_mixer: effects on mixing channels (more are added when all are busy, up to a limit),
// music on the mixer's music stream. With dummyDriver (headless runs) SDL mixes into nothing, at the real
// pace. When no device opens, it says so in the log and falls back to the dummy driver.
class MixerAudioBackend : public AudioBackend {
 public:
  // A device being opened on a worker thread: what it said when it failed, empty when it opened.
  struct Opening {
    bool subsystemStarted = false;
    std::future<std::string> failure;
  };

  explicit MixerAudioBackend(bool dummyDriver);
  // Opening a real device can take a tenth of a second or more (a driver that finds no device is slow to say
  // so), so a windowed start begins it beside the window and the renderer. The audio subsystem starts on the
  // calling thread (SDL starts its subsystems on one thread), only the device is opened on the worker, which
  // sets no hint. Call from the main thread.
  static Opening BeginOpening();
  // A back end over a device being opened. Until it is open nothing sounds, so stopping, pausing and the
  // frame's Advance do not wait for it; playing something, open() and the destructor do. Where no device
  // opened it falls back to the dummy driver, on the main thread.
  explicit MixerAudioBackend(Opening opening);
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
  // Const: a device being opened is taken over by whichever call comes first.
  void FallBackToDummy(const std::string& why) const;
  void Finish() const;
  // Takes over a device being opened once it is (at once, with `wait`). True when a device is open.
  bool Settle(bool wait) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
