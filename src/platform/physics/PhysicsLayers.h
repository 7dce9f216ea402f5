#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/physics/LayerMask.h"

namespace orv {

// The 32 physics layers of a world: their names and the symmetric collision matrix that decides which layers
// meet in contacts and triggers. At first every pair of layers collides and only layer 0 has a name
// ("Default").
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  PhysicsLayers();

  void SetName(int layer, std::string name);
  // "" for an unnamed layer or a number out of range.
  const std::string& LayerToName(int layer) const;
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  // The mask of the named layers; an unknown name adds nothing and is logged.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  // Both directions at once: a collides with b exactly when b collides with a.
  void SetCollision(int a, int b, bool collide);
  bool Collides(int a, int b) const;
  // Every layer that `layer` collides with.
  LayerMask CollisionMask(int layer) const;

  // Grows with every change of the matrix, so that a world can re-filter its contacts.
  std::uint64_t matrixVersion() const { return matrixVersion_; }

 private:
  std::array<std::string, kCount> names_;
  std::array<std::uint32_t, kCount> matrix_{};
  std::uint64_t matrixVersion_ = 0;
};

}  // namespace orv
