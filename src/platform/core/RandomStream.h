#pragma once

#include <cstdint>
#include <random>

namespace orv {

// One seeded stream of random numbers. The mapping from raw numbers to ranges is our own, so sequences do not
// depend on the standard library's distributions. Parts that must not shift each other's numbers (the game
// and a scripted player) each draw from their own stream.
class RandomStream {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  RandomStream() = default;
  explicit RandomStream(std::uint32_t seed) { Seed(seed); }

  void Seed(std::uint32_t seed);
  std::uint32_t seed() const { return seed_; }

  // An integer in [min, max): max is excluded; returns min when max <= min.
  int Range(int min, int max);
  // A float in [min, max]: both ends included (24 bits of resolution).
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();

 private:
  std::uint32_t seed_ = kDefaultSeed;
  std::mt19937 engine_{kDefaultSeed};
};

}  // namespace orv
