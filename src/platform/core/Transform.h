#pragma once

#include <cstdint>

#include "platform/core/Vector.h"

namespace orv {

class GameObject;

// Position, z rotation (degrees) and scale of a GameObject relative to its parent, with world-space views.
// Angles read back normalised to [0, 360), so -90 reads as 270.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float localEulerZ() const { return localEulerZ_; }
  void SetLocalEulerZ(float degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  float eulerZ() const;
  void SetEulerZ(float degrees);
  Vec3 lossyScale() const;

  // Moves by a world-space offset.
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Changes whenever this transform or an ancestor's changes; systems compare it to see code-made moves.
  std::uint64_t version() const { return version_; }
  // While watched, every change is reported to the engine's systems (EngineSystem::TransformChanged).
  // Watches are counted: each Watch is undone by one Unwatch.
  void Watch() { ++watchers_; }
  void Unwatch() { --watchers_; }

  GameObject& gameObject() const { return owner_; }

  static float NormalizeDegrees(float degrees);
  // Sine and cosine of an angle in degrees, exact at multiples of 90 degrees.
  static void SinCosDegrees(float degrees, float& s, float& c);

 private:
  friend class GameObject;
  void MarkChanged();
  const Transform* ParentTransform() const;

  GameObject& owner_;
  Vec3 localPosition_;
  float localEulerZ_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
  int watchers_ = 0;
};

}  // namespace orv
