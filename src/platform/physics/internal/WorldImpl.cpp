#include "platform/physics/internal/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/internal/Units.h"

namespace orv::detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

FixtureSlot& SlotOf(b2Fixture& fixture) {
  return *reinterpret_cast<FixtureSlot*>(fixture.GetUserData().pointer);
}

// Calls sync on each handle of the list that still points somewhere; what is marked meanwhile waits in the
// list for the next pass. The list's memory is kept in `spare` between passes: marking happens at every move.
template <class T, class F>
void Drain(std::vector<Ref<T>>& list, std::vector<Ref<T>>& spare, F&& sync) {
  std::vector<Ref<T>> due = std::move(spare);
  due.clear();
  due.swap(list);
  for (const auto& ref : due) {
    if (T* item = ref.get()) sync(*item);
  }
  due.clear();
  spare = std::move(due);
}

Obb BoxOf(const FixtureSlot& slot, const b2Transform& pose) {
  return {b2Mul(pose, slot.center), b2Mul(pose.q, slot.rotation), slot.half};
}

Obb WorldBoxOf(b2Fixture& fixture) {
  return BoxOf(SlotOf(fixture), fixture.GetBody()->GetTransform());
}

// Box2D rounds polygons by a skin radius outside their vertices; the vertices are pulled in by that radius so
// that the rounded box has exactly the collider's size and bodies stop at its faces. Triggers shrink by the
// touch tolerance besides, so that, as for queries, boxes that only touch do not overlap.
void MakeBox(b2PolygonShape& shape, const FixtureSlot& slot, bool trigger) {
  const float shrink = trigger ? std::min(kTouchTolerance, 0.25f * std::min(slot.half.x, slot.half.y)) : 0.0f;
  const b2Vec2 half{slot.half.x - shrink, slot.half.y - shrink};
  const float r = std::min(b2_polygonRadius, 0.5f * std::min(half.x, half.y));
  const float ix = half.x - r;
  const float iy = half.y - r;
  const b2Transform xf(slot.center, slot.rotation);
  const b2Vec2 corners[4] = {{-ix, -iy}, {ix, -iy}, {ix, iy}, {-ix, iy}};
  const b2Vec2 normals[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  shape.m_count = 4;
  for (int i = 0; i < 4; ++i) {
    shape.m_vertices[i] = b2Mul(xf, corners[i]);
    shape.m_normals[i] = b2Mul(xf.q, normals[i]);
  }
  shape.m_centroid = slot.center;
  shape.m_radius = r;
}

// Box2D keeps a fixture's proxies in its broad phase to itself; a class derived from the fixture may name
// them.
struct FixtureProxies : b2Fixture {
  static int Count(const b2Fixture& fixture) { return fixture.*&FixtureProxies::m_proxyCount; }
  static int Id(const b2Fixture& fixture, int child) {
    return (fixture.*&FixtureProxies::m_proxies)[child].proxyId;
  }
};

template <class F>
class QueryFixtures final : public b2QueryCallback {
 public:
  explicit QueryFixtures(F visit) : visit_(std::move(visit)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    visit_(*fixture);
    return true;
  }

 private:
  F visit_;
};

// Keeps a watched object's list in its component order (components are added in creation order).
template <class T>
void InsertInOrder(std::vector<Ref<T>>& list, T& component) {
  const auto at = std::find_if(list.begin(), list.end(), [&](const Ref<T>& ref) {
    const T* other = ref.get();
    return other && other->serial() > component.serial();
  });
  list.insert(at, Ref<T>(component));
}

template <class T>
void EraseFrom(std::vector<Ref<T>>& list, const T& component) {
  std::erase_if(list, [&](const Ref<T>& ref) { return ref.get() == &component || !ref; });
}

bool CreatedBefore(const Collider2D* a, const Collider2D* b) {
  return a->gameObject().serial() < b->gameObject().serial();
}

}  // namespace

WorldImpl::WorldImpl() {
  world_.SetAllowSleeping(false);  // bodies moved by their transforms must keep their contacts up to date
  world_.SetContinuousPhysics(false);
  world_.SetContactFilter(&pairs_);
  world_.SetContactListener(&pairs_);
}

WorldImpl::~WorldImpl() {
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
}

// --- bodies

b2Transform WorldImpl::PoseOf(const BodyState& body) {
  if (body.body) return body.body->GetTransform();
  if (body.angle != body.rotationAngle) {
    body.rotation.Set(body.angle);
    body.rotationAngle = body.angle;
  }
  return {body.position, body.rotation};
}

void WorldImpl::AddBody(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  Transform& t = body.transform();
  t.Watch();
  s.world = this;
  s.syncedPosition = t.position().xy();
  s.syncedAngle = t.eulerZ();
  s.position = ToB2(s.syncedPosition);
  s.angle = Radians(s.syncedAngle);
  bodies_.push_back(&body);
  Watch(body);
  // Colliders below may now belong to this body.
  MarkCollidersBelow(body.gameObject());
}

void WorldImpl::RemoveBody(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  for (Collider2D* collider : std::exchange(s.colliders, {})) {
    ColliderState& cs = *collider->state_;
    for (auto& [key, slot] : cs.slots) Unplace(cs, slot);
    cs.attached = false;
    cs.body = nullptr;
    cs.solidInBody = false;
    MarkDirty(*collider, true);
  }
  if (s.body) {
    s.velocity = FromB2(s.body->GetLinearVelocity());
    s.angularVelocity = Degrees(s.body->GetAngularVelocity());
    world_.DestroyBody(s.body);
    s.body = nullptr;
  }
  s.solids = 0;
  s.moving = false;
  s.world = nullptr;
  Unwatch(body);
  std::erase(bodies_, &body);
  body.transform().Unwatch();
}

void WorldImpl::StartBox2dBody(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  for (Collider2D* collider : s.colliders) {
    for (auto& [key, slot] : collider->state_->slots) Unplace(*collider->state_, slot);
  }
  b2BodyDef def;
  def.type = ToB2(s.type);
  def.position = s.position;
  def.angle = s.angle;
  def.fixedRotation = s.fixedRotation;
  def.linearVelocity = ToB2(s.velocity);
  def.angularVelocity = Radians(s.angularVelocity);
  def.allowSleep = false;
  s.body = world_.CreateBody(&def);
  for (Collider2D* collider : s.colliders) {
    for (auto& [key, slot] : collider->state_->slots) Place(*collider->state_, slot);
  }
  ApplyMass(body);
}

void WorldImpl::EndBox2dBody(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  for (Collider2D* collider : s.colliders) {
    for (auto& [key, slot] : collider->state_->slots) Unplace(*collider->state_, slot);
  }
  s.velocity = FromB2(s.body->GetLinearVelocity());
  s.angularVelocity = Degrees(s.body->GetAngularVelocity());
  s.position = s.body->GetPosition();
  s.angle = s.body->GetAngle();
  world_.DestroyBody(s.body);
  s.body = nullptr;
  for (Collider2D* collider : s.colliders) {
    for (auto& [key, slot] : collider->state_->slots) Place(*collider->state_, slot);
  }
}

void WorldImpl::BodySettingsChanged(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  if (!s.body) return;
  if (s.body->GetType() != ToB2(s.type)) s.body->SetType(ToB2(s.type));
  if (s.body->IsFixedRotation() != s.fixedRotation) s.body->SetFixedRotation(s.fixedRotation);
  ApplyMass(body);
}

void WorldImpl::ApplyMass(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  if (!s.body || s.type != RigidbodyType2D::Dynamic || s.mass <= 0) return;
  b2MassData data;
  s.body->GetMassData(&data);
  if (data.mass > 0) data.I *= s.mass / data.mass;
  data.mass = s.mass;
  s.body->SetMassData(&data);
}

void WorldImpl::MarkDirty(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  if (s.dirty) return;
  s.dirty = true;
  dirtyBodies_.emplace_back(body);
}

void WorldImpl::SyncBody(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  s.dirty = false;
  if (!s.world) return;
  const Transform& t = body.transform();
  const Vec2 position = t.position().xy();
  const float angle = t.eulerZ();
  if (position == s.syncedPosition && angle == s.syncedAngle) return;
  s.syncedPosition = position;
  s.syncedAngle = angle;
  if (s.body) {
    s.body->SetTransform(ToB2(position), Radians(angle));
  } else {
    s.position = ToB2(position);
    s.angle = Radians(angle);
  }
}

// A body with triggers only: nothing can push it, so it moves by its velocity, or to its MovePosition target.
void WorldImpl::Advance(BodyState& s, float deltaTime) {
  if (s.type == RigidbodyType2D::Static) {
    s.moving = false;
    return;
  }
  if (s.moving) {
    s.position = ToB2(s.moveTarget);
    s.moving = false;
  } else {
    s.position += deltaTime * ToB2(s.velocity);
  }
  if (!s.fixedRotation) s.angle += deltaTime * Radians(s.angularVelocity);
}

void WorldImpl::WriteBack(Rigidbody2D& body) {
  BodyState& s = *body.state_;
  const b2Vec2 p = s.body ? s.body->GetPosition() : s.position;
  const float angle = s.body ? s.body->GetAngle() : s.angle;
  const bool moved = p != s.positionBeforeStep;
  const bool turned = angle != s.angleBeforeStep;
  if (!moved && !turned) return;
  Transform& t = body.transform();
  writingBack_ = &body;
  if (moved) {
    const Vec2 world = FromB2(p);
    t.SetPosition({world.x, world.y, t.position().z});
  }
  if (turned) t.SetEulerZ(Degrees(angle));
  writingBack_ = nullptr;
  s.syncedPosition = t.position().xy();
  s.syncedAngle = t.eulerZ();
}

// --- colliders

void WorldImpl::AddCollider(Collider2D& collider) {
  collider.state_->world = this;
  collider.transform().Watch();
  Watch(collider);
  MarkDirty(collider, true);
}

void WorldImpl::RemoveCollider(Collider2D& collider) {
  pairs_.BeginLeaving(collider);
  Detach(collider);
  pairs_.EndLeaving(collider);
  collider.transform().Unwatch();
  Unwatch(collider);
  ColliderState& s = *collider.state_;
  s.world = nullptr;
  s.dirty = false;
}

void WorldImpl::ColliderChanged(Collider2D& collider, bool rebuild) {
  if (collider.state_->world) MarkDirty(collider, rebuild);
}

void WorldImpl::SlotChanged(Collider2D& collider, FixtureSlot& slot) {
  ColliderState& s = *collider.state_;
  if (!s.attached || s.rebuild) return;
  Unplace(s, slot);
  Place(s, slot);
}

void WorldImpl::SlotRemoved(Collider2D& collider, FixtureSlot& slot) {
  Unplace(*collider.state_, slot);
}

Rigidbody2D* WorldImpl::AttachedBody(const Collider2D& collider) const {
  const ColliderState& s = *collider.state_;
  if (s.attached) return s.body;
  return s.world ? FindBody(collider.gameObject()) : nullptr;
}

void WorldImpl::MarkDirty(Collider2D& collider, bool rebuild) {
  ColliderState& s = *collider.state_;
  s.rebuild = s.rebuild || rebuild;
  if (s.dirty) return;
  s.dirty = true;
  dirtyColliders_.emplace_back(collider);
}

void WorldImpl::MarkCollidersBelow(GameObject& object) {
  if (const auto it = watched_.find(&object); it != watched_.end()) {
    for (const auto& ref : it->second.colliders) {
      if (Collider2D* collider = ref.get()) MarkDirty(*collider, false);
    }
  }
  for (GameObject* child : object.children()) MarkCollidersBelow(*child);
}

void WorldImpl::Watch(Rigidbody2D& body) {
  InsertInOrder(watched_[&body.gameObject()].bodies, body);
}

void WorldImpl::Watch(Collider2D& collider) {
  InsertInOrder(watched_[&collider.gameObject()].colliders, collider);
}

void WorldImpl::Unwatch(Rigidbody2D& body) {
  const auto it = watched_.find(&body.gameObject());
  if (it == watched_.end()) return;
  EraseFrom(it->second.bodies, body);
  if (it->second.bodies.empty() && it->second.colliders.empty()) watched_.erase(it);
}

void WorldImpl::Unwatch(Collider2D& collider) {
  const auto it = watched_.find(&collider.gameObject());
  if (it == watched_.end()) return;
  EraseFrom(it->second.colliders, collider);
  if (it->second.bodies.empty() && it->second.colliders.empty()) watched_.erase(it);
}

void WorldImpl::SyncCollider(Collider2D& collider) {
  ColliderState& s = *collider.state_;
  s.dirty = false;
  if (!s.world) return;
  if (s.boxesOutdated) {
    s.boxesOutdated = false;
    collider.UpdateBoxes();
  }
  Rigidbody2D* body = FindBody(collider.gameObject());
  if (s.attached && !s.rebuild && body == s.body &&
      FrameOf(collider.gameObject(), body ? &body->gameObject() : nullptr) == s.frame) {
    return;
  }
  s.rebuild = false;
  Detach(collider);
  Attach(collider, body);
}

void WorldImpl::Attach(Collider2D& collider, Rigidbody2D* body) {
  ColliderState& s = *collider.state_;
  s.attached = true;
  s.body = body;
  s.frame = FrameOf(collider.gameObject(), body ? &body->gameObject() : nullptr);
  if (body) {
    BodyState& bs = *body->state_;
    bs.colliders.push_back(&collider);
    s.solidInBody = !s.trigger;
    if (s.solidInBody && bs.solids++ == 0) {
      StartBox2dBody(*body);  // places this collider's boxes with the others'
      return;
    }
  }
  for (auto& [key, slot] : s.slots) Place(s, slot);
  if (body) ApplyMass(*body);
}

void WorldImpl::Detach(Collider2D& collider) {
  ColliderState& s = *collider.state_;
  if (!s.attached) return;
  for (auto& [key, slot] : s.slots) Unplace(s, slot);
  if (Rigidbody2D* body = s.body) {
    BodyState& bs = *body->state_;
    std::erase(bs.colliders, &collider);
    if (s.solidInBody && --bs.solids == 0) {
      EndBox2dBody(*body);
    } else {
      ApplyMass(*body);
    }
  }
  s.attached = false;
  s.body = nullptr;
  s.solidInBody = false;
}

void WorldImpl::Place(ColliderState& s, FixtureSlot& slot) {
  const Vec2 center = s.frame.Apply(s.offset + slot.box.center);
  const Vec2 axisX = s.frame.axisX();
  const float lengthX = axisX.Length();
  const float lengthY = s.frame.axisY().Length();
  const Vec2 half{std::abs(slot.box.size.x) * lengthX * 0.5f, std::abs(slot.box.size.y) * lengthY * 0.5f};
  if (!(half.x > 0 && half.y > 0)) return;  // a box without area is not placed
  slot.center = ToB2(center);
  slot.half = ToB2(half);
  slot.rotation.c = axisX.x / lengthX;
  slot.rotation.s = axisX.y / lengthX;
  slot.placed = true;

  b2Body* target = nullptr;
  if (s.body) {
    target = s.body->state_->body;
    if (!target) return;  // a body the world moves itself
  } else if (s.trigger) {
    triggers_.Add(slot, slot.owner->layer());
    return;
  }
  b2PolygonShape shape;
  MakeBox(shape, slot, s.trigger);
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = s.trigger;
  def.density = s.trigger ? 0.0f : 1.0f;
  def.friction = 0;
  def.restitution = 0;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&slot);
  if (target) {
    slot.fixture = target->CreateFixture(&def);
    return;
  }
  slot.fixture = statics_.CreateFixture(def);
  // The pool's bodies never move: the bounds Box2D's tree holds for the box stay as they are made.
  solids_.Add(slot, slot.owner->layer(), FatBoundsOf(*slot.fixture));
}

const b2AABB& WorldImpl::FatBoundsOf(const b2Fixture& fixture, int child) const {
  return world_.GetContactManager().m_broadPhase.GetFatAABB(FixtureProxies::Id(fixture, child));
}

void WorldImpl::Unplace(ColliderState& s, FixtureSlot& slot) {
  if (!slot.placed) return;
  slot.placed = false;
  touches_.Forget(slot);
  if (!slot.fixture) {
    triggers_.Remove(slot);
    return;
  }
  if (s.body) {
    s.body->state_->body->DestroyFixture(slot.fixture);
  } else {
    solids_.Remove(slot);
    statics_.DestroyFixture(slot.fixture);
  }
  slot.fixture = nullptr;
}

Rigidbody2D* WorldImpl::FindBody(const GameObject& object) const {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const auto it = watched_.find(at);
    if (it == watched_.end()) continue;
    for (const auto& ref : it->second.bodies) {
      if (Rigidbody2D* body = ref.get()) return body;
    }
  }
  return nullptr;
}

// --- changes

// While the world writes a body's pose back, the body itself and the colliders that follow it, up to date,
// need no sync: the body's pose is the one written, and a collider's frame in its body is made of the local
// transforms below the body and the body's scale, none of which a write-back changes.
void WorldImpl::TransformChanged(GameObject& object) {
  const auto it = watched_.find(&object);
  if (it == watched_.end()) return;
  for (const auto& ref : it->second.bodies) {
    Rigidbody2D* body = ref.get();
    if (body && body != writingBack_) MarkDirty(*body);
  }
  for (const auto& ref : it->second.colliders) {
    Collider2D* collider = ref.get();
    if (collider && !FollowsWriteBack(*collider->state_)) MarkDirty(*collider, false);
  }
}

bool WorldImpl::FollowsWriteBack(const ColliderState& s) const {
  return writingBack_ && s.attached && s.body == writingBack_ && !s.dirty && !s.rebuild && !s.boxesOutdated;
}

void WorldImpl::LayerChanged(GameObject& object) {
  const auto it = watched_.find(&object);
  if (it == watched_.end()) return;
  for (const auto& ref : it->second.colliders) {
    Collider2D* collider = ref.get();
    if (!collider) continue;
    for (auto& [key, slot] : collider->state_->slots) {
      if (slot.fixture) slot.fixture->Refilter();
      (slot.fixture ? solids_ : triggers_).SetLayer(slot, object.layer());
    }
  }
}

void WorldImpl::Sync() {
  if (layers_.matrixVersion() != filteredMatrix_) {
    filteredMatrix_ = layers_.matrixVersion();
    // Every Box2D contact involves a simulated body: re-filtering theirs re-checks them all and finds new
    // pairs.
    for (Rigidbody2D* body : bodies_) {
      if (b2Body* b = body->state_->body) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
      }
    }
  }
  if (!dirtyBodies_.empty()) {
    Drain(dirtyBodies_, spareBodies_, [this](Rigidbody2D& body) {
      if (body.state_->dirty) SyncBody(body);
    });
  }
  if (!dirtyColliders_.empty()) {
    Drain(dirtyColliders_, spareColliders_, [this](Collider2D& collider) {
      if (collider.state_->dirty) SyncCollider(collider);
    });
  }
}

// --- step

void WorldImpl::Step(float deltaTime) {
  Sync();
  for (Rigidbody2D* body : bodies_) {
    BodyState& s = *body->state_;
    if (!s.body) {
      s.positionBeforeStep = s.position;
      s.angleBeforeStep = s.angle;
      Advance(s, deltaTime);
      continue;
    }
    s.positionBeforeStep = s.body->GetPosition();
    s.angleBeforeStep = s.body->GetAngle();
    if (!s.moving) continue;
    if (s.type == RigidbodyType2D::Static) {
      s.moving = false;
      continue;
    }
    s.velocityBeforeMove = s.body->GetLinearVelocity();
    s.body->SetLinearVelocity((1.0f / deltaTime) * (ToB2(s.moveTarget) - s.positionBeforeStep));
  }
  world_.Step(deltaTime, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies_) {
    BodyState& s = *body->state_;
    if (s.moving) {
      s.body->SetLinearVelocity(s.velocityBeforeMove);
      s.moving = false;
    }
    if (s.type != RigidbodyType2D::Static) WriteBack(*body);
  }
  FindTriggerTouches();
  pairs_.Dispatch();
}

void WorldImpl::CollectMovers() {
  movers_.clear();
  bodyProxies_.clear();
  for (Rigidbody2D* body : bodies_) {
    const BodyState& s = *body->state_;
    if (s.body) {
      for (b2Fixture* f = s.body->GetFixtureList(); f; f = f->GetNext()) {
        const int layer = SlotOf(*f).owner->layer();
        for (int child = 0; child < FixtureProxies::Count(*f); ++child)
          bodyProxies_.push_back({FatBoundsOf(*f, child), layer, f});
      }
    }
    const bool dynamic = s.type == RigidbodyType2D::Dynamic;
    const bool ownMove = !s.body;
    if (!ownMove && !dynamic) continue;  // Box2D finds all that such a body meets
    const b2Transform pose = PoseOf(s);
    for (Collider2D* collider : s.colliders) {
      const int layer = collider->layer();
      for (auto& [key, slot] : collider->state_->slots) {
        if (slot.placed) movers_.push_back({&slot, body, BoxOf(slot, pose), layer, dynamic, ownMove});
      }
    }
  }
}

// The pairs Box2D does not see: static triggers against dynamic bodies, and bodies with triggers only against
// everything. As in Box2D, at least one side must be on a dynamic body and boxes of one body never meet.
void WorldImpl::FindTriggerTouches() {
  CollectMovers();
  for (std::size_t i = 0; i < movers_.size(); ++i) {
    const Mover& m = movers_[i];
    const b2AABB area = BoundsOf(m.box);
    // A mover on a layer that meets none of theirs (a sense for bullets) has nothing to find among them.
    if (m.dynamic && !(layers_.CollisionMask(m.layer) & triggers_.layers()).empty()) {
      triggers_.ForEachNear(
          area, [&](const b2AABB& bounds) { return BoundsShareArea(area, bounds); },
          [&](FixtureSlot& trigger, const Obb& box, int layer) {
            if (layers_.Collides(m.layer, layer) && Overlaps(m.box, box, kTouchTolerance))
              touches_.Found(*m.slot, trigger);
          });
    }
    if (!m.ownMove) continue;
    const auto touching = [&](b2Fixture& fixture) {
      if (!m.dynamic && fixture.GetBody()->GetType() != b2_dynamicBody) return false;
      return layers_.Collides(m.layer, SlotOf(fixture).owner->layer()) &&
             Overlaps(m.box, WorldBoxOf(fixture), kTouchTolerance);
    };
    b2Fixture* only = nullptr;
    if (FindsOneAtMost(area, layers_.CollisionMask(m.layer), touching, only)) {
      if (only) touches_.Found(*m.slot, SlotOf(*only));
    } else {
      QueryFixtures query([&](b2Fixture& fixture) {
        if (touching(fixture)) touches_.Found(*m.slot, SlotOf(fixture));
      });
      world_.QueryAABB(&query, area);
    }
    for (std::size_t j = i + 1; j < movers_.size(); ++j) {
      const Mover& o = movers_[j];
      if (!o.ownMove || (!m.dynamic && !o.dynamic)) continue;
      if (m.body == o.body) continue;
      if (layers_.Collides(m.layer, o.layer) && Overlaps(m.box, o.box, kTouchTolerance))
        touches_.Found(*m.slot, *o.slot);
    }
  }
  touches_.Finish();
}

// What a query of Box2D's tree over the area would report and `touching` accept, without walking the tree,
// as long as it is one fixture at most (then `only` is it, or null), so that the order of the tree's reports
// cannot matter; false when there are more. The tree reports each proxy whose bounds meet the area (every
// node's bounds hold its children's): those of the static pool are listed with the same bounds among the
// solids, and the bodies' few are tested here; `layers` are those `touching` may accept.
template <class F>
bool WorldImpl::FindsOneAtMost(const b2AABB& area, LayerMask layers, F&& touching, b2Fixture*& only) {
  int found = 0;
  const auto note = [&](b2Fixture& fixture) {
    if (!touching(fixture)) return;
    ++found;
    only = &fixture;
  };
  solids_.ForEachNear(
      area, [&](const b2AABB& bounds) { return b2TestOverlap(bounds, area); },
      [&](FixtureSlot& slot, const Obb&, int) { note(*slot.fixture); });
  if (found > 1) return false;
  for (const BodyProxy& proxy : bodyProxies_) {
    if (!layers.Contains(proxy.layer) || !b2TestOverlap(proxy.bounds, area)) continue;
    note(*proxy.fixture);
    if (found > 1) return false;
  }
  return true;
}

// --- queries

bool WorldImpl::Visible(const Collider2D& collider, LayerMask mask) {
  return mask.Contains(collider.layer()) && !collider.gameObject().destroyPending();
}

// The fixtures a query of Box2D's tree over the area reports (those whose tree bounds meet it), in an order
// of their own: the static pool's from its listing by those bounds, then the bodies' own.
template <class F>
void WorldImpl::ForEachFixtureNear(const b2AABB& area, F&& visit) {
  solids_.ForEachNear(
      area, [&](const b2AABB& bounds) { return b2TestOverlap(bounds, area); },
      [&](FixtureSlot& slot, const Obb&, int) { visit(*slot.fixture); });
  for (Rigidbody2D* body : bodies_) {
    b2Body* simulated = body->state_->body;
    if (!simulated) continue;
    for (b2Fixture* fixture = simulated->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      for (int child = 0; child < FixtureProxies::Count(*fixture); ++child) {
        if (b2TestOverlap(FatBoundsOf(*fixture, child), area)) visit(*fixture);
      }
    }
  }
}

template <class F>
void WorldImpl::ForEachBoxNear(const b2AABB& area, LayerMask mask, bool treeOrder, F&& visit) {
  const auto visitFixture = [&](b2Fixture& fixture) { visit(SlotOf(fixture), WorldBoxOf(fixture)); };
  if (treeOrder) {
    QueryFixtures query(visitFixture);
    world_.QueryAABB(&query, area);
  } else {
    ForEachFixtureNear(area, visitFixture);
  }
  if (!(mask & triggers_.layers()).empty()) {
    triggers_.ForEachNear(
        area, [](const b2AABB&) { return true; },
        [&](FixtureSlot& slot, const Obb& box, int layer) {
          if (mask.Contains(layer)) visit(slot, box);
        });
  }
  for (Rigidbody2D* body : bodies_) {
    const BodyState& s = *body->state_;
    if (s.body) continue;
    const b2Transform pose = PoseOf(s);
    for (Collider2D* collider : s.colliders) {
      for (auto& [key, slot] : collider->state_->slots) {
        if (slot.placed) visit(slot, BoxOf(slot, pose));
      }
    }
  }
}

std::vector<RaycastHit2D> WorldImpl::Linecast(Vec2 start, Vec2 end, LayerMask mask, bool firstOnly) {
  Sync();
  const b2Vec2 p = ToB2(start);
  const b2Vec2 q = ToB2(end);
  const float length = Vec2::Distance(start, end);
  std::vector<RaycastHit2D> hits;
  b2AABB area;
  area.lowerBound = b2Min(p, q);
  area.upperBound = b2Max(p, q);
  // Where a collider is met twice as near, or two as near are of one object, the order of the visits decides
  // the answer: the tree's order, as ever.
  bool visitsDecide = false;
  const auto hit = [&](FixtureSlot& slot, const Obb& box) {
    Collider2D& collider = *slot.owner;
    if (!Visible(collider, mask)) return;
    float fraction = 0;
    b2Vec2 normal;
    if (!SegmentHit(p, q, box, fraction, normal)) return;
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const RaycastHit2D& h) { return h.collider == &collider; });
    if (same == hits.end()) {
      same = hits.insert(hits.end(), RaycastHit2D{});
    } else if (same->fraction <= fraction) {
      visitsDecide = visitsDecide || same->fraction == fraction;
      return;
    }
    *same = {&collider, start + (end - start) * fraction, {normal.x, normal.y}, fraction * length, fraction};
  };
  const auto nearer = [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return CreatedBefore(a.collider, b.collider);
  };
  ForEachBoxNear(area, mask, false, hit);
  std::sort(hits.begin(), hits.end(), nearer);
  const auto tie = [&](const RaycastHit2D& a, const RaycastHit2D& b) { return !nearer(a, b); };
  if (visitsDecide || std::adjacent_find(hits.begin(), hits.end(), tie) != hits.end()) {
    hits.clear();
    ForEachBoxNear(area, mask, true, hit);
    std::sort(hits.begin(), hits.end(), nearer);
  }
  if (firstOnly && hits.size() > 1) hits.resize(1);
  return hits;
}

std::vector<Collider2D*> WorldImpl::OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask) {
  Sync();
  float s;
  float c;
  Transform::SinCosDegrees(angle, s, c);
  b2Rot rotation;
  rotation.s = s;
  rotation.c = c;
  const Obb area{ToB2(point), rotation, ToB2({std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f})};
  std::vector<Collider2D*> found;
  const auto overlap = [&](FixtureSlot& slot, const Obb& box) {
    Collider2D* collider = slot.owner;
    if (!Visible(*collider, mask) || !Overlaps(area, box, kTouchTolerance)) return;
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
  };
  ForEachBoxNear(BoundsOf(area), mask, false, overlap);
  std::stable_sort(found.begin(), found.end(), CreatedBefore);
  // Colliders of one object keep the order of the visits: the tree's order, as ever.
  const auto sameObject = [](const Collider2D* a, const Collider2D* b) { return !CreatedBefore(a, b); };
  if (std::adjacent_find(found.begin(), found.end(), sameObject) != found.end()) {
    found.clear();
    ForEachBoxNear(BoundsOf(area), mask, true, overlap);
    std::stable_sort(found.begin(), found.end(), CreatedBefore);
  }
  return found;
}

}  // namespace orv::detail
