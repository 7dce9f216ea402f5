/*
 * Packs a set of layers into one 32-bit word, with set operations that also work at compile time.
 */
#pragma once

#include <cstdint>

namespace orv {

// A set of physics layers (0..31), one bit per layer.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask None() { return {}; }
  static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
  // A number outside 0..31 gives the empty set, since shifting by it would be undefined; Contains
  // is therefore false for it. Layer(3) has bits 8.
  static constexpr LayerMask Layer(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1u << layer} : LayerMask{};
  }

  constexpr bool Contains(int layer) const { return (bits & Layer(layer).bits) != 0; }
  constexpr bool empty() const { return bits == 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace orv
