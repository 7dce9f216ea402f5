#include "platform/physics/internal/ContactPairs.h"

#include <functional>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/State.h"
#include "platform/physics/internal/Units.h"

namespace orv::detail {

namespace {

Collider2D& OwnerOf(b2Fixture& fixture) {
  return *reinterpret_cast<FixtureSlot*>(fixture.GetUserData().pointer)->owner;
}

// Colliders on moving bodies hear of a contact first (a bullet before the brick it strikes), then the older
// one.
bool HearsFirst(const Collider2D& a, const Collider2D& b) {
  const auto moving = [](const Collider2D& c) {
    const Rigidbody2D* body = c.attachedRigidbody();
    return body && body->bodyType() != RigidbodyType2D::Static;
  };
  if (moving(a) != moving(b)) return moving(a);
  return a.gameObject().serial() <= b.gameObject().serial();
}

}  // namespace

bool ContactPairs::Alive(const Collider2D& collider) {
  return collider.state_->world != nullptr && !collider.gameObject().destroyPending();
}

template <class F>
void ContactPairs::ForEachReceiver(Collider2D& self, F&& call) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != targets[0]) {
    targets[1] = &body->gameObject();
  }
  for (GameObject* target : targets) {
    if (!target || !target->hearsContacts()) continue;
    // The components as they are before the first call: handlers may add or remove some.
    const std::size_t first = receivers_.size();
    target->GetComponents(receivers_);
    const std::size_t end = receivers_.size();
    for (std::size_t i = first; i < end && Alive(self); ++i) call(*receivers_[i]);
    receivers_.resize(first);
    if (!Alive(self)) return;
  }
}

std::size_t ContactPairs::KeyHash::operator()(const Key& k) const {
  const std::size_t a = std::hash<const void*>()(k.a);
  const std::size_t b = std::hash<const void*>()(k.b);
  return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2)) ^ static_cast<std::size_t>(k.trigger);
}

bool ContactPairs::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return layers_.Collides(OwnerOf(*a).layer(), OwnerOf(*b).layer());
}

ContactPairs::Key ContactPairs::KeyOf(Collider2D* first, Collider2D* second, bool trigger) {
  return std::less<Collider2D*>()(first, second) ? Key{first, second, trigger} : Key{second, first, trigger};
}

void ContactPairs::BeginContact(b2Contact* contact) {
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  Touch(OwnerOf(*contact->GetFixtureA()), OwnerOf(*contact->GetFixtureB()), trigger, contact);
}

void ContactPairs::EndContact(b2Contact* contact) {
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  Untouch(OwnerOf(*contact->GetFixtureA()), OwnerOf(*contact->GetFixtureB()), trigger);
}

void ContactPairs::Touch(Collider2D& first, Collider2D& second, bool trigger, b2Contact* contact) {
  const Key key = KeyOf(&first, &second, trigger);
  bool inserted = false;
  Pair& pair = pairs_.FindOrAdd(key, inserted);
  if (inserted) List(key, pair);
  if (pair.touching++ > 0) return;
  if (!trigger && contact) {
    const bool fixtureAIsA = &OwnerOf(*contact->GetFixtureA()) == key.a;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const float toB = fixtureAIsA ? 1.0f : -1.0f;  // Box2D's normal points from its fixture A to B
    const Vec2 normal{manifold.normal.x * toB, manifold.normal.y * toB};
    pair.contactCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < pair.contactCount; ++i) pair.contacts[i] = {FromB2(manifold.points[i]), normal};
    const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    pair.relativeVelocity = FromB2(fixtureAIsA ? vb - va : va - vb);
  }
  Queue(key, pair);
}

void ContactPairs::Untouch(Collider2D& first, Collider2D& second, bool trigger) {
  const Key key = KeyOf(&first, &second, trigger);
  Pair* pair = pairs_.Find(key);
  if (!pair || --pair->touching > 0) return;
  if (leaving_ && (key.a == leaving_ || key.b == leaving_)) {
    Erase(key);
  } else {
    Queue(key, *pair);
  }
}

void ContactPairs::EndLeaving(Collider2D& collider) {
  leaving_ = nullptr;
  std::vector<ColliderState::Partner>& partners = collider.state_->partners;
  while (!partners.empty()) {
    const ColliderState::Partner last = partners.back();
    Erase(KeyOf(&collider, last.other, last.trigger));
  }
}

void ContactPairs::List(const Key& key, Pair& pair) {
  std::vector<ColliderState::Partner>& ofA = key.a->state_->partners;
  std::vector<ColliderState::Partner>& ofB = key.b->state_->partners;
  pair.partnerOfA = static_cast<std::uint32_t>(ofA.size());
  pair.partnerOfB = static_cast<std::uint32_t>(ofB.size());
  ofA.push_back({key.b, key.trigger});
  ofB.push_back({key.a, key.trigger});
}

void ContactPairs::Unlist(const Key& key, const Pair& pair) {
  Unlist(*key.a, pair.partnerOfA);
  Unlist(*key.b, pair.partnerOfB);
}

// Takes the entry off by moving the list's last one into its place, and tells that one's pair where it went.
void ContactPairs::Unlist(Collider2D& self, std::uint32_t at) {
  std::vector<ColliderState::Partner>& partners = self.state_->partners;
  const ColliderState::Partner last = partners.back();
  partners.pop_back();
  if (at == partners.size()) return;
  partners[at] = last;
  const Key moved = KeyOf(&self, last.other, last.trigger);
  Pair& pair = *pairs_.Find(moved);
  (moved.a == &self ? pair.partnerOfA : pair.partnerOfB) = at;
}

void ContactPairs::Queue(const Key& key, Pair& pair) {
  if (pair.queued) return;
  pair.queued = true;
  queue_.push_back(key);
}

void ContactPairs::Erase(const Key& key) {
  Unlist(key, *pairs_.Find(key));
  pairs_.Remove(key);
}

void ContactPairs::Dispatch() {
  // Changes made by the handlers themselves wait for the next dispatch, after the next step.
  std::swap(delivering_, queue_);
  // Every pair is delivered as it stood when the dispatch began, so that an Enter still reaches a collider
  // whose partner leaves the world while earlier events are handled (a bullet that goes back to its pool at
  // the first brick it strikes is still heard by every brick it touched in that step).
  std::vector<Due> due = std::move(due_);
  due.clear();
  for (const Key& key : delivering_) {
    Pair* pair = pairs_.Find(key);
    if (!pair) continue;
    pair->queued = false;
    due.push_back({key, *pair, Alive(*key.a), Alive(*key.b)});
  }
  delivering_.clear();
  for (const Due& entry : due) Deliver(entry);
  due_ = std::move(due);
}

void ContactPairs::Deliver(const Due& due) {
  const Key& key = due.key;
  Collider2D* order[2] = {key.a, key.b};
  if (!HearsFirst(*key.a, *key.b)) std::swap(order[0], order[1]);
  for (int i = 0; i < 2; ++i) {
    Collider2D& self = *order[i];
    Collider2D& other = *order[1 - i];
    if (!Alive(self)) continue;
    const bool otherWasAlive = &other == key.a ? due.aliveA : due.aliveB;
    Pair* found = pairs_.Find(key);
    if (!found) {
      // The partner left the world during this dispatch: the Enter that was due still reaches this side.
      const bool enteredAtStart = &self == key.a ? due.start.enteredA : due.start.enteredB;
      if (due.start.touching > 0 && !enteredAtStart && otherWasAlive) Send(key, due.start, true, self, other);
      continue;
    }
    Pair& pair = *found;
    bool& entered = &self == key.a ? pair.enteredA : pair.enteredB;
    if (pair.touching > 0 && !entered && otherWasAlive) {
      entered = true;
      Send(key, Pair(pair), true, self, other);
    } else if (pair.touching == 0 && entered) {
      entered = false;
      Send(key, Pair(pair), false, self, other);
    }
  }
  if (const Pair* pair = pairs_.Find(key)) {
    if (pair->touching == 0 && !pair->enteredA && !pair->enteredB && !pair->queued) Erase(key);
  }
}

void ContactPairs::Send(const Key& key, const Pair& pair, bool enter, Collider2D& self, Collider2D& other) {
  if (key.trigger) {
    ForEachReceiver(self,
                    [&](Component& c) { enter ? c.OnTriggerEnter2D(other) : c.OnTriggerExit2D(other); });
    return;
  }
  // Stored as seen from a; b sees the other way round.
  const float sign = &self == key.a ? 1.0f : -1.0f;
  std::array<ContactPoint2D, 2> contacts{};
  const int count = enter ? pair.contactCount : 0;
  for (int i = 0; i < count; ++i) {
    // The normal points from the other collider towards this one.
    contacts[i] = {pair.contacts[i].point, pair.contacts[i].normal * -sign};
  }
  Collision2D collision(other, self, pair.relativeVelocity * sign, contacts, count);
  ForEachReceiver(
      self, [&](Component& c) { enter ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision); });
}

}  // namespace orv::detail
