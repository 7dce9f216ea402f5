#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/internal/PairTable.h"

namespace orv {
class Collider2D;
class Component;
}  // namespace orv

namespace orv::detail {

// Filters contacts by the layer matrix and turns Box2D's per-fixture contacts into per-collider-pair events:
// a pair is touching while any of its fixture contacts touches. Changes are collected while Box2D runs and
// delivered by Dispatch, after the step, when the world may be changed again.
class ContactPairs final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactPairs(const PhysicsLayers& layers) : layers_(layers) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // One more, or one less, touching shape pair between two colliders. A solid pair names the Box2D contact
  // that began it, for its contact points.
  void Touch(Collider2D& first, Collider2D& second, bool trigger, b2Contact* contact);
  void Untouch(Collider2D& first, Collider2D& second, bool trigger);

  // Between these two calls the collider's fixtures are destroyed; afterwards none of its pairs is left.
  void BeginLeaving(Collider2D& collider) { leaving_ = &collider; }
  void EndLeaving(Collider2D& collider);

  // Delivers the Enter and Exit events of the pairs that changed since the last dispatch.
  void Dispatch();

 private:
  struct Key {
    Collider2D* a = nullptr;  // the lower address
    Collider2D* b = nullptr;
    bool trigger = false;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Pair {
    int touching = 0;  // touching fixture contacts
    // Where each side lists the other among its partners.
    std::uint32_t partnerOfA = 0;
    std::uint32_t partnerOfB = 0;
    bool enteredA = false;
    bool enteredB = false;
    bool queued = false;
    // As the collision began, seen from a: b's velocity minus a's, and contact normals pointing from a to b.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;
  };
  // A pair to deliver, as it stood when the dispatch began.
  struct Due {
    Key key;
    Pair start;
    bool aliveA;
    bool aliveB;
  };

  // From addresses only: a partner listed for a collider may be gone.
  static Key KeyOf(Collider2D* first, Collider2D* second, bool trigger);
  // Still in the world and not waiting to be destroyed: may receive events and be named in them.
  static bool Alive(const Collider2D& collider);
  // Every component of the collider's object and of its body's object, while the collider stays alive; an
  // object none of whose components declares a contact handler is passed by.
  template <class F>
  void ForEachReceiver(Collider2D& self, F&& call);
  // Lists each side of a new pair among the other's partners, or takes them off.
  void List(const Key& key, Pair& pair);
  void Unlist(const Key& key, const Pair& pair);
  void Unlist(Collider2D& self, std::uint32_t at);
  void Queue(const Key& key, Pair& pair);
  void Erase(const Key& key);
  void Deliver(const Due& due);
  void Send(const Key& key, const Pair& pair, bool enter, Collider2D& self, Collider2D& other);

  const PhysicsLayers& layers_;
  PairTable<Key, Pair, KeyHash> pairs_;
  std::vector<Key> queue_;
  std::vector<Key> delivering_;
  std::vector<Due> due_;  // kept for its capacity between dispatches
  // The receivers of the events being sent; a handler that sends events itself stacks its own above.
  std::vector<Component*> receivers_;
  Collider2D* leaving_ = nullptr;
};

}  // namespace orv::detail
