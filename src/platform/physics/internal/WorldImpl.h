#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/internal/ContactPairs.h"
#include "platform/physics/internal/Geometry.h"
#include "platform/physics/internal/State.h"
#include "platform/physics/internal/StaticBodyPool.h"
#include "platform/physics/internal/StaticBoxes.h"
#include "platform/physics/internal/TriggerTouches.h"

namespace orv {
class GameObject;
}

namespace orv::detail {

// The simulation side of a PhysicsWorld: bodies and boxes of the components, their synchronisation with the
// transforms, the step and the queries.
//
// Box2D simulates solid contacts. A box is placed in one of four ways: a fixture of a body's Box2D body; a
// fixture on the static pool (solid colliders without a body); an entry among the static triggers (trigger
// colliders without a body); or a box of a body that has triggers only, which the world moves itself. After
// each step the world tests, box against box, the pairs that involve the last two kinds; Box2D reports the
// others.
//
// Components join and leave at once, but their boxes are (re)placed lazily at the next sync (before a step or
// a query): a collider whose transform, body or shape changed is only marked, so that building a battlefield
// or re-parenting a tree costs one rebuild per collider, and objects that never move cost nothing per step.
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
  // A body in the world: its position and angle in simulation units.
  static b2Transform PoseOf(const BodyState& body);

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  // After a change that concerns all its boxes (trigger, offset: rebuild) or some (the collider updates
  // them).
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
  // The bodies and colliders in the world on one object, in the object's component order: what a change of
  // its transform or layer concerns, found without going through its components.
  struct Watched {
    std::vector<Ref<Rigidbody2D>> bodies;
    std::vector<Ref<Collider2D>> colliders;
  };

  // A box of a body, where it stands now.
  struct Mover {
    FixtureSlot* slot;
    const Rigidbody2D* body;
    Obb box;
    int layer;
    bool dynamic;
    bool ownMove;  // its body has triggers only
  };

  void Sync();
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void MarkDirty(Rigidbody2D& body);
  void MarkDirty(Collider2D& collider, bool rebuild);
  void MarkCollidersBelow(GameObject& object);
  bool FollowsWriteBack(const ColliderState& collider) const;
  void Watch(Rigidbody2D& body);
  void Watch(Collider2D& collider);
  void Unwatch(Rigidbody2D& body);
  void Unwatch(Collider2D& collider);
  void Attach(Collider2D& collider, Rigidbody2D* body);
  void Detach(Collider2D& collider);
  void Place(ColliderState& state, FixtureSlot& slot);
  void Unplace(ColliderState& state, FixtureSlot& slot);
  void StartBox2dBody(Rigidbody2D& body);
  void EndBox2dBody(Rigidbody2D& body);
  void ApplyMass(Rigidbody2D& body);
  void Advance(BodyState& body, float deltaTime);
  void WriteBack(Rigidbody2D& body);
  void CollectMovers();
  void FindTriggerTouches();
  template <class F>
  bool FindsOneAtMost(const b2AABB& area, LayerMask layers, F&& touching, b2Fixture*& only);
  // The bounds Box2D's tree holds for a box of the fixture.
  const b2AABB& FatBoundsOf(const b2Fixture& fixture, int child = 0) const;
  // Every placed box that a query over the area may meet, with its box where it stands, but for static
  // triggers off the mask's layers; those Box2D holds in the order its tree reports them, or in an order of
  // their own (cheaper to find).
  template <class F>
  void ForEachBoxNear(const b2AABB& area, LayerMask mask, bool treeOrder, F&& visit);
  template <class F>
  void ForEachFixtureNear(const b2AABB& area, F&& visit);
  Rigidbody2D* FindBody(const GameObject& object) const;
  static bool Visible(const Collider2D& collider, LayerMask mask);

  PhysicsLayers layers_;
  ContactPairs pairs_{layers_};
  TriggerTouches touches_{pairs_};
  StaticBoxes triggers_;  // trigger boxes without a body
  StaticBoxes solids_;    // solid boxes without a body: the fixtures of the static pool
  b2World world_{b2Vec2(0, 0)};
  StaticBodyPool statics_{world_};
  std::vector<Rigidbody2D*> bodies_;
  std::unordered_map<const GameObject*, Watched> watched_;
  std::vector<Ref<Rigidbody2D>> dirtyBodies_;
  std::vector<Ref<Collider2D>> dirtyColliders_;
  std::vector<Ref<Rigidbody2D>> spareBodies_;  // the lists' memory between passes (Drain)
  std::vector<Ref<Collider2D>> spareColliders_;
  std::uint64_t filteredMatrix_ = 0;
  Rigidbody2D* writingBack_ = nullptr;  // the body whose pose WriteBack is writing to its transform
  std::vector<Mover> movers_;
  // The proxies of the fixtures of the bodies Box2D simulates, this step: their bounds in Box2D's tree, and
  // their colliders' layers.
  struct BodyProxy {
    b2AABB bounds;
    int layer;
    b2Fixture* fixture;
  };
  std::vector<BodyProxy> bodyProxies_;
};

}  // namespace orv::detail
