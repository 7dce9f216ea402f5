/*
 * Turns a 64-bit state into a repeatable stream of numbers: each draw advances the state by one
 * step, so the order of calls decides what every caller gets.
 */
#include "MapRandom.h"

namespace orv::mapgen {

std::uint64_t MapRandom::Mix(std::initializer_list<std::uint64_t> parts) {
  MapRandom mixer(0x6f72'7665'6c6c'6f00ULL);
  std::uint64_t seed = 0;
  for (std::uint64_t part : parts) {
    mixer.state_ ^= part;
    seed = mixer.Next() ^ (seed << 1);
  }
  return seed;
}

std::uint64_t MapRandom::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int MapRandom::Below(int bound) {
  if (bound <= 1) return 0;
  // Rejection keeps every value equally likely.
  const std::uint64_t range = static_cast<std::uint64_t>(bound);
  // The largest multiple of range that fits in 64 bits: for 1000 it ends in 000, so the top 616
  // values are drawn again.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t value = Next();
  while (value >= limit) value = Next();
  return static_cast<int>(value % range);
}

}  // namespace orv::mapgen
