/*
 * Advances a clock through the clip and puts the frame for that time on the object's sprite
 * holder.
 */
#include "platform/render/SpriteAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteHolder.h"

namespace orv {

void SpriteAnimation::Play(const SpriteAnimationClip& clip) {
  clip_ = clip;
  elapsed_ = 0;
  playing_ = !clip_.frames.empty();
  ShowFrame();
}

void SpriteAnimation::Stop() {
  playing_ = false;
}

SpriteHolder* SpriteAnimation::Holder() {
  // holder_ is a plain pointer, so it is used only while the Ref to its component still resolves;
  // otherwise both are looked up again.
  if (holderComponent_.get()) return holder_;
  holder_ = GetComponent<SpriteHolder>();
  holderComponent_ = dynamic_cast<Component*>(holder_);
  return holderComponent_.get() ? holder_ : nullptr;
}

void SpriteAnimation::ShowFrame() {
  const Sprite* frame = clip_.FrameAt(elapsed_);
  if (!frame) return;
  auto* holder = Holder();
  if (holder && !(holder->sprite() == *frame)) holder->SetSprite(*frame);
}

void SpriteAnimation::Update() {
  if (!playing_) return;
  elapsed_ += (useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime) * speed;
  ShowFrame();
  if (!clip_.loop && elapsed_ >= clip_.duration()) {
    // Cleared before the callback, so that onComplete can call Play and the new clip keeps
    // running.
    playing_ = false;
    if (onComplete) onComplete();
  }
}

}  // namespace orv
