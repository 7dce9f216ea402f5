#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

// Plays a frame-list clip on the sprite of its object (a SpriteRenderer or a UI Image), on game time unless
// told otherwise. A clip that does not loop stops on its last frame and calls onComplete.
class SpriteAnimation : public Component {
 public:
  void Play(SpriteAnimationClip clip);
  void Stop();
  bool isPlaying() const { return playing_; }
  const SpriteAnimationClip& clip() const { return clip_; }

  float speed = 1;
  bool useUnscaledTime = false;
  std::function<void()> onComplete;

 protected:
  void Update() override;

 private:
  void ShowFrame();

  SpriteAnimationClip clip_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace orv
