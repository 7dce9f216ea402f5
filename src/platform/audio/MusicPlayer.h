#pragma once

#include "platform/audio/AudioBackend.h"

namespace orv {

// Plays one piece of music at a time, looping unless told otherwise. Changing the piece stops the one
// playing; Play starts the current piece from its beginning.
class MusicPlayer {
 public:
  explicit MusicPlayer(AudioBackend& backend) : backend_(backend) {}

  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);
  void Play();
  void Stop();
  bool isPlaying() const { return backend_.musicPlaying(); }
  bool loop = true;
  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  AudioBackend& backend_;
  AudioClipPtr clip_;
  float volume_ = 1;
};

}  // namespace orv
