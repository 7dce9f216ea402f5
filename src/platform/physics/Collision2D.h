#pragma once

#include <array>

#include "platform/core/Vector.h"

namespace orv {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  // Points from the other collider towards this one: the way this collider is pushed.
  Vec2 normal;
};

// A collision as one of its two colliders sees it: `otherCollider` is the receiver's own collider, `collider`
// the one it met.
class Collision2D {
 public:
  Collision2D(Collider2D& collider, Collider2D& otherCollider, Vec2 relativeVelocity,
              std::array<ContactPoint2D, 2> contacts, int contactCount)
      : collider_(collider),
        otherCollider_(otherCollider),
        relativeVelocity_(relativeVelocity),
        contacts_(contacts),
        contactCount_(contactCount) {}

  Collider2D& collider() const { return collider_; }
  Collider2D& otherCollider() const { return otherCollider_; }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  // The other side's object: the one of its body if it has one, else the one of its collider.
  GameObject& gameObject() const;
  // The other side's velocity minus this side's, when the collision began.
  Vec2 relativeVelocity() const { return relativeVelocity_; }
  // Where the colliders touched when the collision began (none on exit).
  int contactCount() const { return contactCount_; }
  const ContactPoint2D& GetContact(int index) const { return contacts_.at(index); }

 private:
  Collider2D& collider_;
  Collider2D& otherCollider_;
  Vec2 relativeVelocity_;
  std::array<ContactPoint2D, 2> contacts_;
  int contactCount_;
};

}  // namespace orv
