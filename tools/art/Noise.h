#pragma once

#include <cstdint>

namespace orv::art {

// A fixed integer hash of a position and a seed, so procedural art is the same on every run and machine.
inline std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                    static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// The same hash as a fraction in [0, 1).
inline float HashUnit(int x, int y, std::uint32_t seed) {
  return (Hash(x, y, seed) & 0xFFFFFFu) / 16777216.0f;
}

}  // namespace orv::art

namespace orv::art {

// Smooth noise in [0, 1): the hash on a lattice of whole coordinates, blended between lattice points.
inline float ValueNoise(float x, float y, std::uint32_t seed) {
  const int x0 = static_cast<int>(x >= 0 ? x : x - 1);
  const int y0 = static_cast<int>(y >= 0 ? y : y - 1);
  const float fx = x - x0, fy = y - y0;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = HashUnit(x0, y0, seed) + (HashUnit(x0 + 1, y0, seed) - HashUnit(x0, y0, seed)) * sx;
  const float bottom =
      HashUnit(x0, y0 + 1, seed) + (HashUnit(x0 + 1, y0 + 1, seed) - HashUnit(x0, y0 + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace orv::art
