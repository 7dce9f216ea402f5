/*
 * Stores the collision matrix as one 32-bit row per layer, where bit b of row a tells whether a
 * and b collide. SetCollision writes both halves together, so a single row answers Collides and
 * CollisionMask. Layer numbers out of range are ignored by the setters and collide with nothing.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/core/Log.h"

namespace orv {

namespace {
bool InRange(int layer) {
  return layer >= 0 && layer < PhysicsLayers::kCount;
}
}  // namespace

PhysicsLayers::PhysicsLayers() {
  matrix_.fill(LayerMask::All().bits);
  names_[0] = "Default";
}

void PhysicsLayers::SetName(int layer, std::string name) {
  if (InRange(layer)) names_[layer] = std::move(name);
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  static const std::string kNone;
  return InRange(layer) ? names_[layer] : kNone;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  // When two layers share a name, the lowest number wins.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warn() << "no physics layer named \"" << name << "\"";
      continue;
    }
    mask |= LayerMask::Layer(layer);
  }
  return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
  // A call that changes nothing leaves the version alone, so it causes no re-filtering.
  if (!InRange(a) || !InRange(b) || Collides(a, b) == collide) return;
  if (collide) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    // For layers 2 and 5 this clears bit 5 of row 2, and the next line bit 2 of row 5.
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  ++matrixVersion_;
}

bool PhysicsLayers::Collides(int a, int b) const {
  return InRange(a) && InRange(b) && (matrix_[a] >> b & 1u) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
  return InRange(layer) ? LayerMask{matrix_[layer]} : LayerMask{};
}

}  // namespace orv
