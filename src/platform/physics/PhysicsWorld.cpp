/*
 * Connects the engine to the physics implementation: steps, transform and layer changes and
 * queries are all forwarded to one WorldImpl. Colliders and bodies reach that object through Of
 * and impl() when they are enabled, so the first of them can bring the world into being.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/internal/WorldImpl.h"

namespace orv {

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
  return engine.AddSystem<PhysicsWorld>(engine);
}

PhysicsWorld::PhysicsWorld(Engine& /*engine*/) : impl_(std::make_unique<detail::WorldImpl>()) {}

// Defined here because destroying the unique_ptr needs the complete WorldImpl, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsLayers& PhysicsWorld::layers() {
  return impl_->layers();
}

const PhysicsLayers& PhysicsWorld::layers() const {
  return impl_->layers();
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, LayerMask mask) {
  auto hits = impl_->Linecast(start, end, mask, true);
  // With no hit the result has a null collider and tests false.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::LinecastAll(Vec2 start, Vec2 end, LayerMask mask) {
  return impl_->Linecast(start, end, mask, false);
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask) {
  // Gathers every overlap and then takes the front, so it costs as much as OverlapBoxAll and
  // relies on the list being in creation order.
  auto found = impl_->OverlapBox(point, size, angle, mask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 point, Vec2 size, float angle, LayerMask mask) {
  return impl_->OverlapBox(point, size, angle, mask);
}

void PhysicsWorld::FixedStep(Engine& /*engine*/, float deltaTime) {
  impl_->Step(deltaTime);
}

void PhysicsWorld::TransformChanged(GameObject& object) {
  impl_->TransformChanged(object);
}

void PhysicsWorld::LayerChanged(GameObject& object) {
  impl_->LayerChanged(object);
}

}  // namespace orv
