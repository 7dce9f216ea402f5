#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/physics/internal/PairTable.h"

namespace orv::detail {

struct FixtureSlot;

// A pair of boxes, the lower address first.
struct Touch {
  FixtureSlot* a = nullptr;
  FixtureSlot* b = nullptr;
  bool operator==(const Touch&) const = default;
};

struct TouchHash {
  std::size_t operator()(const Touch& touch) const {
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(touch.a));
    const auto b = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(touch.b));
    return static_cast<std::size_t>((a * 0x9e3779b97f4a7c15ULL) ^ (b * 0xc2b2ae3d27d4eb4fULL));
  }
};

// For each touching pair, where it stands in the list of the pass that last found it.
using TouchTable = PairTable<Touch, std::uint32_t, TouchHash>;

}  // namespace orv::detail
