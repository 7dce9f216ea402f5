#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ease.h"
#include "platform/core/Ref.h"

namespace orv {

class GameObject;

// One running tween: drives a value from its start to its end over a duration. Owned by the TweenEngine; it
// dies with its target object (silently, without its completion callback).
class Tween {
 public:
  // Applies eased progress p; p is exactly 1 at the end, where the value must be the end value exactly.
  using Apply = std::function<void(float p)>;

  Tween(Ref<GameObject> target, float duration, Apply apply)
      : target_(std::move(target)), duration_(duration), apply_(std::move(apply)) {}

  Ref<GameObject> target() const { return target_; }
  bool paused() const { return paused_; }
  bool finished() const { return finished_; }

 private:
  friend class TweenEngine;
  friend class TweenHandle;

  Ref<GameObject> target_;
  float duration_;
  float elapsed_ = 0;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool paused_ = false;
  bool finished_ = false;
  std::function<void()> onComplete_;
};

// A handle to a tween, for setting it up as it is made and controlling it later; harmless once the tween
// ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& OnComplete(std::function<void()> callback);
  // true: runs on real time, through pauses of the time scale.
  TweenHandle& SetUpdate(bool independentOfTimeScale);

  void Pause();
  void Play();
  // Ends the tween where it is; with complete, jumps to the end value and runs the completion callback.
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace orv
