#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace orv {

// An audio back end that plays nothing and remembers everything: what was asked, in order, and what would be
// sounding now (effects last their clip's length on the clock that Advance moves, paused time not counted).
class RecordingAudioBackend : public AudioBackend {
 public:
  enum class Action {
    PlayEffect,
    StopEffects,
    PauseEffects,
    ResumeEffects,
    EffectVolume,
    PlayMusic,
    StopMusic,
    MusicVolume
  };
  struct Record {
    Action action;
    std::string clip;  // the clip's name, for plays
    float volume = 0;
    bool operator==(const Record&) const = default;
  };

  const std::vector<Record>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // Names of the effects still sounding (or held by a pause), oldest first.
  std::vector<std::string> soundingEffects() const;
  bool effectsPaused() const { return paused_; }
  float effectVolume() const { return effectVolume_; }
  const std::string& musicClip() const { return musicClip_; }
  bool musicLoops() const { return musicLoop_; }
  float musicVolume() const { return musicVolume_; }

  void PlayEffect(const AudioClipPtr& clip, float volume) override;
  void StopEffects() override;
  void PauseEffects() override;
  void ResumeEffects() override;
  void SetEffectVolume(float volume) override;
  void PlayMusic(const AudioClipPtr& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool musicPlaying() const override { return musicPlaying_; }
  void Advance(float seconds) override;

 private:
  struct Sounding {
    std::string clip;
    float remaining;
  };
  std::vector<Record> records_;
  std::vector<Sounding> sounding_;
  bool paused_ = false;
  float effectVolume_ = 1;
  std::string musicClip_;
  bool musicLoop_ = false;
  bool musicPlaying_ = false;
  float musicRemaining_ = 0;
  float musicVolume_ = 1;
};

}  // namespace orv
