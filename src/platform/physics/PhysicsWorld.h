#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit2D.h"

namespace orv {

class Collider2D;

namespace detail {
class WorldImpl;
}

// The 2-D physics of an engine (no gravity). Each fixed step it pushes transforms changed by code to their
// bodies, steps the simulation, writes dynamic bodies back to their transforms and then delivers the contact
// events collected during the step. Rigidbody2D and Collider2D components join it on their own.
//
// Queries see triggers, see only colliders in the world whose object is not waiting to be destroyed, and take
// the current transforms into account (changes made since the last step included).
class PhysicsWorld final : public EngineSystem {
 public:
  // The engine's physics world, made on first use.
  static PhysicsWorld& Of(Engine& engine);

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Layer names and the collision matrix; matrix changes take effect at the next step or query.
  PhysicsLayers& layers();
  const PhysicsLayers& layers() const;

  // The first collider of `mask` on the segment from start to end (boundaries included), nearest first.
  RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask = LayerMask::All());
  // Every collider of `mask` on the segment, by distance from start (ties in creation order).
  std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, LayerMask mask = LayerMask::All());
  // A collider of `mask` overlapping the box of `size` centred on `point`, turned by `angle` degrees: the one
  // created first. Overlapping means sharing area: a box that only touches a collider's edge or corner does
  // not overlap it (within 1e-5 world units, so that rounding does not decide).
  Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask = LayerMask::All());
  // Every such collider, in creation order.
  std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                         LayerMask mask = LayerMask::All());

  void FixedStep(Engine& engine, float deltaTime) override;
  void TransformChanged(GameObject& object) override;
  void LayerChanged(GameObject& object) override;

  detail::WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace orv
