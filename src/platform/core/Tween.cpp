/*
 * Lets callers configure and control a tween through a weak pointer, so a handle neither keeps the
 * tween alive nor fails once it is gone. Setters return the handle for chaining and do nothing on
 * an expired tween.
 */
#include "platform/core/Tween.h"

namespace orv {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto t = tween_.lock()) t->ease_ = ease;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto t = tween_.lock()) t->onComplete_ = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool independentOfTimeScale) {
  if (auto t = tween_.lock()) t->unscaled_ = independentOfTimeScale;
  return *this;
}

void TweenHandle::Pause() {
  if (auto t = tween_.lock()) t->paused_ = true;
}

void TweenHandle::Play() {
  if (auto t = tween_.lock()) t->paused_ = false;
}

void TweenHandle::Kill(bool complete) {
  auto t = tween_.lock();
  if (!t || t->finished_) return;
  // Set before the callback runs, so a Kill made from inside it returns at once.
  t->finished_ = true;
  // apply_ may reach into the target, so it runs just while the target lives.
  if (complete && t->target_) {
    t->apply_(1);
    if (t->onComplete_) t->onComplete_();
  }
}

bool TweenHandle::IsActive() const {
  auto t = tween_.lock();
  return t && !t->finished_ && t->target_;
}

bool TweenHandle::IsPlaying() const {
  auto t = tween_.lock();
  return t && !t->finished_ && !t->paused_ && t->target_;
}

}  // namespace orv
