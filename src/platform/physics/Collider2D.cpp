/*
 * Keeps a collider's settings and its boxes, stored by key, in a state object, and reports each
 * change to the physics world while state_->world is set. With no world the changes are only
 * stored. Enabling joins the engine's world, and disabling or destruction leaves it.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/State.h"
#include "platform/physics/internal/WorldImpl.h"

namespace orv {

Collider2D::Collider2D() : state_(std::make_unique<detail::ColliderState>()) {}

Collider2D::~Collider2D() {
  // Leaves the world while state_ and its slots still exist; they are freed right after this body.
  if (state_->world) state_->world->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
  PhysicsWorld::Of(engine()).impl().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (state_->world) state_->world->RemoveCollider(*this);
}

bool Collider2D::isTrigger() const {
  return state_->trigger;
}

void Collider2D::SetTrigger(bool trigger) {
  if (state_->trigger == trigger) return;
  state_->trigger = trigger;
  if (state_->world) state_->world->ColliderChanged(*this, true);
}

Vec2 Collider2D::offset() const {
  return state_->offset;
}

void Collider2D::SetOffset(Vec2 offset) {
  if (state_->offset == offset) return;
  state_->offset = offset;
  if (state_->world) state_->world->ColliderChanged(*this, true);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return state_->world ? state_->world->AttachedBody(*this) : nullptr;
}

int Collider2D::layer() const {
  return gameObject().layer();
}

void Collider2D::SetBox(std::int64_t key, Box box) {
  // A new key creates a slot; a known key reuses its slot, so whatever else the slot holds
  // survives a change of box.
  detail::FixtureSlot& slot = state_->slots[key];
  slot.owner = this;
  slot.box = box;
  if (state_->world) state_->world->SlotChanged(*this, slot);
}

void Collider2D::RemoveBox(std::int64_t key) {
  auto it = state_->slots.find(key);
  if (it == state_->slots.end()) return;
  // The world must see the slot before the erase below destroys it.
  if (state_->world) state_->world->SlotRemoved(*this, it->second);
  state_->slots.erase(it);
}

void Collider2D::ClearBoxes() {
  if (state_->world) {
    for (auto& [key, slot] : state_->slots) state_->world->SlotRemoved(*this, slot);
  }
  state_->slots.clear();
}

void Collider2D::BoxesChanged() {
  // Set even with no world to tell, so that the request is still recorded.
  state_->boxesOutdated = true;
  if (state_->world) state_->world->ColliderChanged(*this, false);
}

}  // namespace orv
