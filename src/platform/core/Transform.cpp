/*
 * Converts positions, angles and scales between a GameObject's local space and the world by
 * walking up the parent chain on each call; no world value is cached. World setters turn their
 * argument into a local value and go through the local setters, which end in MarkChanged. That
 * call raises the version of the whole subtree and reports watched transforms to the engine.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace orv {

// Exact at multiples of 90 degrees, where the battlefield's objects always sit.
void Transform::SinCosDegrees(float degrees, float& s, float& c) {
  const float quarter = degrees / 90.0f;
  if (quarter == std::floor(quarter)) {
    static constexpr float kSin[4] = {0, 1, 0, -1};
    static constexpr float kCos[4] = {1, 0, -1, 0};
    // The second modulo makes negative quarters usable as an index: -90 degrees gives -1, then 3,
    // hence sine -1 and cosine 0.
    const int q = ((static_cast<int>(quarter) % 4) + 4) % 4;
    s = kSin[q];
    c = kCos[q];
    return;
  }
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  s = std::sin(radians);
  c = std::cos(radians);
}

float Transform::NormalizeDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must read as 0 to stay
  // within [0, 360).
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

const Transform* Transform::ParentTransform() const {
  return owner_.parent() ? &owner_.parent()->transform() : nullptr;
}

void Transform::MarkChanged() {
  ++version_;
  if (watchers_ > 0) owner_.engine().NotifyTransformChanged(owner_);
  // Children's world values depend on this transform, so their versions must rise and their own
  // watchers hear of it too.
  for (GameObject* child : owner_.children()) child->transform().MarkChanged();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalEulerZ(float degrees) {
  localEulerZ_ = NormalizeDegrees(degrees);
  MarkChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkChanged();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  float s;
  float c;
  SinCosDegrees(localEulerZ_, s, c);
  // The order is scale, then rotate, then translate; InverseTransformPoint undoes these steps in
  // reverse.
  const float x = local.x * localScale_.x;
  const float y = local.y * localScale_.y;
  const Vec3 inParent{localPosition_.x + x * c - y * s, localPosition_.y + x * s + y * c,
                      localPosition_.z + local.z * localScale_.z};
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentTransform();
  const Vec3 p = (parent ? parent->InverseTransformPoint(world) : world) - localPosition_;
  float s;
  float c;
  SinCosDegrees(localEulerZ_, s, c);
  // Rotates by the opposite angle: same sine and cosine, with the sign of the sine terms swapped.
  const float x = p.x * c + p.y * s;
  const float y = -p.x * s + p.y * c;
  // An axis scaled to zero cannot be inverted; it yields 0 instead of dividing by zero.
  return {localScale_.x != 0 ? x / localScale_.x : 0, localScale_.y != 0 ? y / localScale_.y : 0,
          localScale_.z != 0 ? p.z / localScale_.z : 0};
}

Vec3 Transform::position() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

float Transform::eulerZ() const {
  const Transform* parent = ParentTransform();
  return parent ? NormalizeDegrees(parent->eulerZ() + localEulerZ_) : localEulerZ_;
}

void Transform::SetEulerZ(float degrees) {
  const Transform* parent = ParentTransform();
  // The difference may be negative and is normalised by SetLocalEulerZ: world 30 under a parent at
  // 90 gives -60, stored as 300.
  SetLocalEulerZ(parent ? degrees - parent->eulerZ() : degrees);
}

Vec3 Transform::lossyScale() const {
  const Transform* parent = ParentTransform();
  if (!parent) return localScale_;
  const Vec3 p = parent->lossyScale();
  // Multiplied axis by axis, leaving rotations between the levels out of account.
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

}  // namespace orv
