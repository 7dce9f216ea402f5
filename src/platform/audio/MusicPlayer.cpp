/*
 * Holds the current clip and volume and forwards playback to the back end, which alone knows
 * whether music is playing.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>

namespace orv {

void MusicPlayer::SetClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing.
  if (clip == clip_) return;
  if (isPlaying()) backend_.StopMusic();
  clip_ = std::move(clip);
}

void MusicPlayer::Play() {
  if (clip_) backend_.PlayMusic(clip_, loop, volume_);
}

void MusicPlayer::Stop() {
  backend_.StopMusic();
}

void MusicPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_.SetMusicVolume(volume_);
}

}  // namespace orv
