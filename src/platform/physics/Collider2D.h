#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"

namespace orv {

class Rigidbody2D;

namespace detail {
struct ColliderState;
class WorldImpl;
class ContactPairs;
}  // namespace detail

// A shape of its object in the physics world, made of boxes in the object's local space (scaled, rotated and
// moved with the object). It belongs to the nearest body among its object and the object's ancestors, or,
// with none, to the static world. Its physics layer is its object's layer; layer changes take effect at once.
// A trigger collider reports overlaps (OnTriggerEnter2D / OnTriggerExit2D) and stops nothing; a solid one
// takes part in collisions (OnCollisionEnter2D / OnCollisionExit2D).
//
// Contact events are collected during a physics step and delivered after it, to every component of the
// collider's object and of its body's object, disabled components included (so that a behaviour can switch
// itself on at a contact). For each pair of colliders an Enter is delivered once, and an Exit when they part.
// A collider that leaves the world (disabled, object deactivated or destroyed) or whose object is waiting to
// be destroyed receives no more events, and its pairs end without Exit events on either side. The Enter
// events of the step in which it leaves still reach the colliders it touched: a bullet that a handler sends
// back to its pool at the first brick it meets is heard by every brick it struck in that step.
class Collider2D : public Component {
 public:
  // A box in the object's local space: centre and full size, before the offset.
  struct Box {
    Vec2 center;
    Vec2 size;
  };

  ~Collider2D() override;

  bool isTrigger() const;
  void SetTrigger(bool trigger);
  // Moves every box of the collider, in the object's local space.
  Vec2 offset() const;
  void SetOffset(Vec2 offset);

  // The body this collider belongs to, or nullptr for the static world (or while out of the world).
  Rigidbody2D* attachedRigidbody() const;
  int layer() const;

 protected:
  Collider2D();
  // Adds or replaces the box with this key.
  void SetBox(std::int64_t key, Box box);
  void RemoveBox(std::int64_t key);
  void ClearBoxes();
  // Asks for UpdateBoxes before the physics next needs the boxes (the next step or query), so that a
  // subclass can gather many changes into one.
  void BoxesChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::WorldImpl;
  friend class detail::ContactPairs;
  virtual void UpdateBoxes() {}
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace orv
