#pragma once

#include <cstdint>
#include <random>

namespace orv {

// The game's one random generator, class-level so that every part draws from the same seeded stream and a
// headless run repeats exactly for a seed. The mapping from raw numbers to ranges is our own, so sequences do
// not depend on the standard library's distributions.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  static std::uint32_t seed() { return seed_; }

  // An integer in [min, max): max is excluded; returns min when max <= min.
  static int Range(int min, int max);
  // A float in [min, max]: both ends included (24 bits of resolution).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();

 private:
  static inline std::uint32_t seed_ = 5489u;
  static inline std::mt19937 engine_{5489u};
};

}  // namespace orv
