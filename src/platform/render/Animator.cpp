/*
 * Drives an object's transform, tint and sprite from the clip of the current state. Each Update
 * first takes at most one transition, then advances the clock, then lets Apply sample the clip and
 * write the pose. Start and Play call Apply too, so a pose shows without waiting for the next
 * Update. Channels without keys are left untouched.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteHolder.h"
#include "platform/render/Tintable.h"

namespace orv {

namespace {

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Needs at least one key, in ascending time. With keys 1 at 0 s and 3 at 0.5 s, t = 0.25 gives a
// ratio of 0.5 and the value 2. Two keys at the same time make a step: the first holds up to that
// moment, the second counts after it.
template <class T>
T Sample(const std::vector<AnimationClip::Key<T>>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Lerp(keys[i - 1].value, keys[i].value, span > 0 ? (t - keys[i - 1].time) / span : 1);
    }
  }
  return keys.back().value;
}

}  // namespace

void Animator::AddClip(AnimationClip clip) {
  if (state_.empty()) state_ = clip.name;
  // The key is copied out first because the clip, name included, is moved in the same call.
  std::string name = clip.name;
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
  transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

void Animator::SetBool(std::string_view parameter, bool value) {
  parameters_.insert_or_assign(std::string(parameter), value);
}

bool Animator::GetBool(std::string_view parameter) const {
  const auto it = parameters_.find(parameter);
  // A parameter never set reads as false, so a transition waiting for false can fire without any
  // SetBool.
  return it != parameters_.end() && it->second;
}

void Animator::Play(std::string_view state) {
  if (!clips_.contains(state)) {
    Log::Warn() << "animator on " << gameObject().name() << ": no state " << state;
    return;
  }
  state_ = std::string(state);
  elapsed_ = 0;
  Apply();
}

void Animator::Start() {
  Apply();
}

void Animator::Update() {
  for (const Transition& t : transitions_) {
    // Skipping transitions into the current state keeps one from any state from restarting its
    // clip every frame while its parameter holds.
    if (t.to == state_ || (t.from != kAnyState && t.from != state_)) continue;
    if (GetBool(t.parameter) == t.value && clips_.contains(t.to)) {
      state_ = t.to;
      elapsed_ = 0;
      // Transitions are tried in the order they were added, and the first match wins.
      break;
    }
  }
  elapsed_ += (useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime) * speed;
  Apply();
}

void Animator::Apply() {
  const auto it = clips_.find(state_);
  if (it == clips_.end()) return;
  const AnimationClip& clip = it->second;
  // The small minimum keeps fmod from dividing by zero, which would give NaN.
  const float length = std::max(clip.length, 1e-4f);
  // With a length of 2 and 5 seconds elapsed, a looping clip is sampled at 1 and any other at 2,
  // its last pose.
  const float t = clip.loop ? std::fmod(elapsed_, length) : std::min(elapsed_, length);
  if (!clip.scale.empty()) transform().SetLocalScale(Sample(clip.scale, t));
  if (!clip.position.empty()) transform().SetLocalPosition(Sample(clip.position, t));
  if (!clip.color.empty()) {
    if (auto* tinted = GetComponent<Tintable>()) tinted->SetColor(Sample(clip.color, t));
  }
  if (!clip.frames.frames.empty()) {
    auto* holder = GetComponent<SpriteHolder>();
    // Frames of a looping clip get the unwrapped time, so the clip's length does not cut their
    // cycle.
    const Sprite* frame = clip.frames.FrameAt(clip.loop ? elapsed_ : t);
    if (holder && frame && !(holder->sprite() == *frame)) holder->SetSprite(*frame);
  }
}

}  // namespace orv
