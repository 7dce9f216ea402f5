#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/EffectPlayer.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/EngineSystem.h"

namespace orv {

// The game's sound: one effect player and one music player over a back end (the mixer, or a recorder in
// tests).
//   engine.GetSystem<AudioSystem>()->effects().PlayOneShot(clip);
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend)
      : backend_(std::move(backend)), effects_(*backend_), music_(*backend_) {}

  EffectPlayer& effects() { return effects_; }
  MusicPlayer& music() { return music_; }
  AudioBackend& backend() { return *backend_; }

  void BeginFrame(Engine& engine) override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  EffectPlayer effects_;
  MusicPlayer music_;
};

}  // namespace orv
