#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace orv::test {

// `size` bytes that depend only on `seed`.
inline std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> data(size);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  return data;
}

}  // namespace orv::test
