#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Tween.h"
#include "platform/core/Vector.h"

namespace orv {

class GameObject;

// Runs tweens once per frame, after the routines. Move and rotate tweens take their start from the object
// when they are made; rotations turn the short way round.
class TweenEngine {
 public:
  // A tween of anything: apply receives eased progress.
  TweenHandle To(GameObject& target, float duration, Tween::Apply apply);

  TweenHandle Move(GameObject& target, Vec2 end, float duration);
  TweenHandle MoveX(GameObject& target, float end, float duration);
  TweenHandle MoveY(GameObject& target, float end, float duration);
  TweenHandle LocalMove(GameObject& target, Vec2 end, float duration);
  TweenHandle LocalMoveX(GameObject& target, float end, float duration);
  TweenHandle LocalMoveY(GameObject& target, float end, float duration);
  TweenHandle Rotate(GameObject& target, float endDegrees, float duration);
  TweenHandle LocalRotate(GameObject& target, float endDegrees, float duration);
  // Shakes the local scale around its current value: `vibrato` shakes per second, each in a random direction
  // within `randomness` degrees of the opposite of the previous one, of size `strength` (shrinking to nothing
  // with fadeOut); the scale ends where it started.
  TweenHandle ShakeScale(GameObject& target, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
  // A colour tween; get and set reach the colour of whatever renders the target.
  TweenHandle ColorTo(GameObject& target, Color start, Color end, float duration,
                      std::function<void(Color)> set);

  void KillAll(const GameObject& target, bool complete = false);
  void PauseAll(const GameObject& target);
  void PlayAll(const GameObject& target);
  void KillEverything();

  // Advances every tween; scaled tweens by the scaled frame time, the others by real time.
  void Update(float deltaTime, float unscaledDeltaTime);

  std::size_t activeCount() const;

 private:
  TweenHandle MoveAxes(GameObject& target, bool local, std::optional<float> endX, std::optional<float> endY,
                       float duration);
  TweenHandle RotateAngle(GameObject& target, bool local, float endDegrees, float duration);
  static void Finish(Tween& tween, bool runCallback);
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace orv
