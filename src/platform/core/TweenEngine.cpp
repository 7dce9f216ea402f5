/*
 * Creates tweens and advances them frame by frame. The factory methods capture start values and
 * wrap the change in a function of eased progress, which To stores in a shared list; callers get a
 * weak handle. Update adds the frame time, applies the eased value and finishes tweens that reach
 * their end. Killing merely marks a tween as finished, and the sweep at the end of Update removes
 * it, so the list does not shrink while callbacks run.
 */
#include "platform/core/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace orv {

namespace {

float Lerp(float a, float b, float p) {
  // Returns b itself at the end, since a + (b - a) can miss it by a rounding error.
  return p >= 1 ? b : a + (b - a) * p;
}

// The end angle reached the short way round from start, as the value to interpolate to.
float ShortWayEnd(float start, float end) {
  // The remainder lies between -360 and 360, so one correction brings it within half a turn. From
  // 350 to 10 the difference is -340, which becomes 20, and the result is 370: forward through 360
  // rather than back.
  float delta = std::fmod(end - start, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return start + delta;
}

}  // namespace

TweenHandle TweenEngine::To(GameObject& target, float duration, Tween::Apply apply) {
  // A negative duration counts as zero, and such a tween jumps to its end at the first Update that
  // advances it.
  auto tween = std::make_shared<Tween>(Ref<GameObject>(target), std::max(0.0f, duration), std::move(apply));
  tweens_.push_back(tween);
  return TweenHandle(tween);
}

// Moves the world or local position towards end on the axes given; the other axes keep following the object.
TweenHandle TweenEngine::MoveAxes(GameObject& target, bool local, std::optional<float> endX,
                                  std::optional<float> endY, float duration) {
  Transform& t = target.transform();
  const Vec3 start = local ? t.localPosition() : t.position();
  // The transform is captured by reference and belongs to the target, so the function must not run
  // after the target is destroyed; Update checks this before each call.
  return To(target, duration, [&t, local, start, endX, endY](float p) {
    Vec3 now = local ? t.localPosition() : t.position();
    if (endX) now.x = Lerp(start.x, *endX, p);
    if (endY) now.y = Lerp(start.y, *endY, p);
    local ? t.SetLocalPosition(now) : t.SetPosition(now);
  });
}

TweenHandle TweenEngine::Move(GameObject& target, Vec2 end, float duration) {
  return MoveAxes(target, false, end.x, end.y, duration);
}
TweenHandle TweenEngine::MoveX(GameObject& target, float end, float duration) {
  return MoveAxes(target, false, end, std::nullopt, duration);
}
TweenHandle TweenEngine::MoveY(GameObject& target, float end, float duration) {
  return MoveAxes(target, false, std::nullopt, end, duration);
}
TweenHandle TweenEngine::LocalMove(GameObject& target, Vec2 end, float duration) {
  return MoveAxes(target, true, end.x, end.y, duration);
}
TweenHandle TweenEngine::LocalMoveX(GameObject& target, float end, float duration) {
  return MoveAxes(target, true, end, std::nullopt, duration);
}
TweenHandle TweenEngine::LocalMoveY(GameObject& target, float end, float duration) {
  return MoveAxes(target, true, std::nullopt, end, duration);
}

TweenHandle TweenEngine::RotateAngle(GameObject& target, bool local, float endDegrees, float duration) {
  Transform& t = target.transform();
  const float start = local ? t.localEulerZ() : t.eulerZ();
  const float to = ShortWayEnd(start, endDegrees);
  return To(target, duration, [&t, local, start, to, endDegrees](float p) {
    // The last step sets the requested angle itself, as the short-way value may differ from it by
    // whole turns or by rounding.
    const float angle = p >= 1 ? endDegrees : Lerp(start, to, p);
    local ? t.SetLocalEulerZ(angle) : t.SetEulerZ(angle);
  });
}

TweenHandle TweenEngine::Rotate(GameObject& target, float endDegrees, float duration) {
  return RotateAngle(target, false, endDegrees, duration);
}
TweenHandle TweenEngine::LocalRotate(GameObject& target, float endDegrees, float duration) {
  return RotateAngle(target, true, endDegrees, duration);
}

TweenHandle TweenEngine::ShakeScale(GameObject& target, float duration, float strength, int vibrato,
                                    float randomness, bool fadeOut) {
  Transform& t = target.transform();
  const Vec3 base = t.localScale();
  // Vibrato 10 over 0.5 seconds gives 5 segments. At least two are needed, because the last point
  // is zero and a single segment would show no shake.
  const int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  // Offsets at the end of each segment; the last is zero so the scale ends where it began.
  std::vector<Vec2> points(static_cast<std::size_t>(shakes) + 1);
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < shakes; ++i) {
    // Turns to the opposite direction, then strays by up to randomness degrees either way: after
    // 30 comes -150, give or take that much.
    if (i > 1) angle = angle - 180 + Random::Range(-randomness, randomness);
    // With strength 1 and 5 segments, the sizes at points 1 to 4 are 1, 0.8, 0.6 and 0.4, and
    // point 5 stays zero.
    const float size =
        fadeOut ? strength * (1 - static_cast<float>(i - 1) / static_cast<float>(shakes)) : strength;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    points[static_cast<std::size_t>(i)] = {std::cos(radians) * size, std::sin(radians) * size};
  }
  // Shakes are linear in time: easing would bunch them up.
  return To(target, duration,
            [&t, base, points = std::move(points), shakes](float p) {
              // Must come before the lookup: at p = 1 the segment would equal shakes and segment +
              // 1 would lie past the last point. It also restores the scale without rounding.
              if (p >= 1) {
                t.SetLocalScale(base);
                return;
              }
              // The whole part picks the segment and the fraction the place within it: p = 0.5
              // with 5 shakes gives 2.5, halfway between points 2 and 3.
              const float at = p * static_cast<float>(shakes);
              const auto segment = static_cast<std::size_t>(at);
              const float within = at - static_cast<float>(segment);
              const Vec2 a = points[segment];
              const Vec2 b = points[segment + 1];
              t.SetLocalScale({base.x + Lerp(a.x, b.x, within), base.y + Lerp(a.y, b.y, within), base.z});
            })
      .SetEase(Ease::Linear);
}

TweenHandle TweenEngine::ColorTo(GameObject& target, Color start, Color end, float duration,
                                 std::function<void(Color)> set) {
  // The start colour comes from the caller, unlike in the move and rotate tweens, which read
  // theirs from the object.
  return To(target, duration, [start, end, set = std::move(set)](float p) {
    set({Lerp(start.r, end.r, p), Lerp(start.g, end.g, p), Lerp(start.b, end.b, p), Lerp(start.a, end.a, p)});
  });
}

void TweenEngine::Finish(Tween& tween, bool runCallback) {
  // Marked before the callback, so a KillAll for the same target made inside it passes over this
  // tween and does not complete it twice.
  tween.finished_ = true;
  if (runCallback && tween.onComplete_) tween.onComplete_();
}

void TweenEngine::KillAll(const GameObject& target, bool complete) {
  for (auto& tween : tweens_) {
    // Finished tweens stay listed until the next sweep; skipping them keeps their callbacks from
    // running again.
    if (tween->finished_ || tween->target_.get() != &target) continue;
    if (complete) tween->apply_(1);
    Finish(*tween, complete);
  }
}

void TweenEngine::PauseAll(const GameObject& target) {
  for (auto& tween : tweens_) {
    if (tween->target_.get() == &target) tween->paused_ = true;
  }
}

void TweenEngine::PlayAll(const GameObject& target) {
  for (auto& tween : tweens_) {
    if (tween->target_.get() == &target) tween->paused_ = false;
  }
}

void TweenEngine::KillEverything() {
  // Marks without applying end values or running callbacks. The list itself is left alone, so this
  // can be called from a callback during Update.
  for (auto& tween : tweens_) tween->finished_ = true;
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
  // Tweens made by completion callbacks join the list and first advance next frame. The list only grows
  // until the sweep below, so each tween stays where it is while callbacks run.
  const std::size_t count = tweens_.size();
  // Goes by index because a callback that adds a tween may reallocate the vector, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    // Tested as each tween's turn comes, so one killed or paused by an earlier tween's callback is
    // already skipped in this frame.
    if (tween.finished_ || tween.paused_) continue;
    if (!tween.target_) {
      tween.finished_ = true;
      continue;
    }
    tween.elapsed_ += tween.unscaled_ ? unscaledDeltaTime : deltaTime;
    // Zero duration is handled apart to avoid a division by zero. The cap at 1 keeps a long frame
    // from running past the end: 0.6 seconds elapsed of 0.5 still gives 1.
    const float progress = tween.duration_ <= 0 ? 1 : std::min(1.0f, tween.elapsed_ / tween.duration_);
    tween.apply_(Evaluate(tween.ease_, progress));
    // Decided on the progress before easing, so the shape of the curve has no say in when the
    // tween ends.
    if (progress >= 1) Finish(tween, true);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished_ || !t->target_; });
}

std::size_t TweenEngine::activeCount() const {
  // Paused tweens count as active; finished ones still waiting for the sweep do not.
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                [](const auto& t) { return !t->finished_ && t->target_; }));
}

}  // namespace orv
