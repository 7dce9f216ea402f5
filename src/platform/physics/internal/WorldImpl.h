#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/internal/ContactPairs.h"
#include "platform/physics/internal/State.h"
#include "platform/physics/internal/StaticBodyPool.h"
#include "platform/physics/internal/StaticTriggers.h"

namespace orv {
class Engine;
class GameObject;
}

namespace orv::detail {

// The Box2D side of a PhysicsWorld: bodies and fixtures of the components, their synchronisation with the
// transforms, the step and the queries.
//
// Components join and leave at once, but fixtures are (re)built lazily at the next sync (before a step or a
// query): a collider whose transform, body or shape changed is only marked, so that building a battlefield or
// re-parenting a tree costs one rebuild per collider, and objects that never move cost nothing per step.
class WorldImpl {
 public:
  WorldImpl();
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  PhysicsLayers& layers() { return layers_; }

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  // After a change of type, fixed rotation or mass.
  void BodySettingsChanged(Rigidbody2D& body);

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  // After a change that concerns all its boxes (trigger, offset: rebuild) or some (the collider updates them).
  void ColliderChanged(Collider2D& collider, bool rebuild);
  // After one box was set, or before it is removed.
  void SlotChanged(Collider2D& collider, FixtureSlot& slot);
  void SlotRemoved(Collider2D& collider, FixtureSlot& slot);
  Rigidbody2D* AttachedBody(const Collider2D& collider) const;

  void TransformChanged(GameObject& object);
  void LayerChanged(GameObject& object);

  void Step(float deltaTime);

  std::vector<RaycastHit2D> Linecast(Vec2 start, Vec2 end, LayerMask mask, bool firstOnly);
  std::vector<Collider2D*> OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask);

 private:
  void Sync();
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void MarkDirty(Rigidbody2D& body);
  void MarkDirty(Collider2D& collider, bool rebuild);
  void MarkCollidersBelow(GameObject& object);
  void Attach(Collider2D& collider, Rigidbody2D* body);
  void Detach(Collider2D& collider);
  void CreateFixture(ColliderState& state, FixtureSlot& slot);
  void DestroyFixture(ColliderState& state, FixtureSlot& slot);
  void ApplyMass(Rigidbody2D& body);
  void WriteBack(Rigidbody2D& body);
  void UpdateStaticTriggers();
  static Rigidbody2D* FindBody(const GameObject& object);
  static bool Visible(const Collider2D& collider, LayerMask mask);

  PhysicsLayers layers_;
  ContactPairs pairs_{layers_};
  StaticTriggers triggers_{layers_, pairs_};
  b2World world_{b2Vec2(0, 0)};
  StaticBodyPool statics_{world_};
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Ref<Rigidbody2D>> dirtyBodies_;
  std::vector<Ref<Collider2D>> dirtyColliders_;
  std::uint64_t filteredMatrix_ = 0;
  std::vector<StaticTriggers::Mover> movers_;
};

}  // namespace orv::detail
