#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

class SpriteHolder;

// Plays a frame-list clip on the sprite of its object (a SpriteRenderer or a UI Image), on game time unless
// told otherwise. A clip that does not loop stops on its last frame and calls onComplete.
class SpriteAnimation : public Component {
 public:
  // Copies the clip into the one it plays, reusing that one's memory: tanks restart their tracks whenever
  // they start moving.
  void Play(const SpriteAnimationClip& clip);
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
  SpriteHolder* Holder();

  SpriteAnimationClip clip_;
  // The sprite the frames go to, kept while its component lives: finding it through its interface costs a
  // dynamic_cast per component, every frame of every animation.
  SpriteHolder* holder_ = nullptr;
  Ref<Component> holderComponent_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace orv
