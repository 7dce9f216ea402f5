#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv::mapgen {

// The generator's random numbers: SplitMix64 with integer-only range reduction, so that a seed gives the same
// maps with every compiler and standard library (the distributions of <random> are not specified bit for
// bit).
class MapRandom {
 public:
  explicit MapRandom(std::uint64_t seed) : state_(seed) {}
  // A seed made from several numbers (campaign seed, map number, attempt, ...).
  static std::uint64_t Mix(std::initializer_list<std::uint64_t> parts);

  std::uint64_t Next();
  // Uniform in 0 … bound − 1 (bound ≥ 1).
  int Below(int bound);
  // Uniform in lo … hi, both included.
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True with probability permille / 1000.
  bool Chance(int permille) { return Below(1000) < permille; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t n = items.size(); n > 1; --n) {
      std::swap(items[n - 1], items[static_cast<std::size_t>(Below(static_cast<int>(n)))]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace orv::mapgen
