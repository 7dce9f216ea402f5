/*
 * Logs accepted requests in order and, beside that log, models what would be sounding. Plays start
 * countdowns from the clip's duration, and Advance is what runs them down, so time stands still
 * between its calls.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace orv {

std::vector<std::string> RecordingAudioBackend::soundingEffects() const {
  std::vector<std::string> names;
  for (const auto& s : sounding_) names.push_back(s.clip);
  return names;
}

void RecordingAudioBackend::PlayEffect(const AudioClipPtr& clip, float volume) {
  if (!clip) return;
  records_.push_back({Action::PlayEffect, clip->name(), volume});
  sounding_.push_back({clip->name(), clip->duration()});
}

void RecordingAudioBackend::StopEffects() {
  records_.push_back({Action::StopEffects, {}, 0});
  // The pause flag is left alone: an effect played after this while paused is held until
  // ResumeEffects.
  sounding_.clear();
}

void RecordingAudioBackend::PauseEffects() {
  records_.push_back({Action::PauseEffects, {}, 0});
  paused_ = true;
}

void RecordingAudioBackend::ResumeEffects() {
  records_.push_back({Action::ResumeEffects, {}, 0});
  paused_ = false;
}

void RecordingAudioBackend::SetEffectVolume(float volume) {
  records_.push_back({Action::EffectVolume, {}, volume});
  effectVolume_ = volume;
}

void RecordingAudioBackend::PlayMusic(const AudioClipPtr& clip, bool loop, float volume) {
  // A null clip leaves no record and does not disturb the current piece.
  if (!clip) return;
  records_.push_back({Action::PlayMusic, clip->name(), volume});
  musicClip_ = clip->name();
  musicLoop_ = loop;
  musicPlaying_ = true;
  musicRemaining_ = clip->duration();
  musicVolume_ = volume;
}

void RecordingAudioBackend::StopMusic() {
  records_.push_back({Action::StopMusic, {}, 0});
  musicPlaying_ = false;
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
  records_.push_back({Action::MusicVolume, {}, volume});
  musicVolume_ = volume;
}

void RecordingAudioBackend::Advance(float seconds) {
  // Music counts down before the pause check because a pause holds effects only. A looping piece
  // has no countdown and never ends here.
  if (musicPlaying_ && !musicLoop_) {
    musicRemaining_ -= seconds;
    if (musicRemaining_ <= 0) musicPlaying_ = false;
  }
  if (paused_) return;
  for (auto& s : sounding_) s.remaining -= seconds;
  // A 1 second effect advanced by 0.4 three times has 0.6, 0.2, then about -0.2 left, and goes on
  // the third call.
  std::erase_if(sounding_, [](const Sounding& s) { return s.remaining <= 0; });
}

}  // namespace orv
