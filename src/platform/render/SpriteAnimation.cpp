#include "platform/render/SpriteAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteHolder.h"

namespace orv {

void SpriteAnimation::Play(SpriteAnimationClip clip) {
  clip_ = std::move(clip);
  elapsed_ = 0;
  playing_ = !clip_.frames.empty();
  ShowFrame();
}

void SpriteAnimation::Stop() {
  playing_ = false;
}

void SpriteAnimation::ShowFrame() {
  const Sprite* frame = clip_.FrameAt(elapsed_);
  auto* holder = GetComponent<SpriteHolder>();
  if (frame && holder && !(holder->sprite() == *frame)) holder->SetSprite(*frame);
}

void SpriteAnimation::Update() {
  if (!playing_) return;
  elapsed_ += (useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime) * speed;
  ShowFrame();
  if (!clip_.loop && elapsed_ >= clip_.duration()) {
    playing_ = false;
    if (onComplete) onComplete();
  }
}

}  // namespace orv
