#pragma once

#include <cstdint>

#include "platform/core/RandomStream.h"

namespace orv {

// The game's random stream, class-level so that every part of the game draws from the same seeded stream and
// a headless run repeats exactly for a seed.
class Random {
 public:
  static void Seed(std::uint32_t seed) { stream_.Seed(seed); }
  static std::uint32_t seed() { return stream_.seed(); }

  // An integer in [min, max): max is excluded; returns min when max <= min.
  static int Range(int min, int max) { return stream_.Range(min, max); }
  // A float in [min, max]: both ends included (24 bits of resolution).
  static float Range(float min, float max) { return stream_.Range(min, max); }
  // A float in [0, 1], both ends included.
  static float Value() { return stream_.Value(); }

 private:
  static inline RandomStream stream_;
};

}  // namespace orv
