/*
 * Bodies are looked up at each call and not stored, so once a collider has left the world its body
 * is null and gameObject() gives the collider's own object.
 */
#include "platform/physics/Collision2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace orv {

Rigidbody2D* Collision2D::rigidbody() const {
  return collider_.attachedRigidbody();
}

Rigidbody2D* Collision2D::otherRigidbody() const {
  return otherCollider_.attachedRigidbody();
}

GameObject& Collision2D::gameObject() const {
  Rigidbody2D* body = rigidbody();
  return body ? body->gameObject() : collider_.gameObject();
}

}  // namespace orv
