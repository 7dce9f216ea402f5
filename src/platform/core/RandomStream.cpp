/*
 * Maps raw 32-bit Mersenne Twister output to integer and float ranges; equal seeds and call orders
 * repeat the same results.
 */
#include "platform/core/RandomStream.h"

namespace orv {

void RandomStream::Seed(std::uint32_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-shift with rejection: unbiased for every span.
  std::uint64_t product = static_cast<std::uint64_t>(engine_()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    // For span 6 the threshold is 4: products whose low half is 0 to 3 are redrawn, leaving each
    // result equally many raw values.
    const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      product = static_cast<std::uint64_t>(engine_()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float RandomStream::Value() {
  constexpr float kTop = 16777215.0f;  // 2^24 - 1
  // Floats hold 24-bit integers exactly, so the top value gives exactly 1.
  return static_cast<float>(engine_() >> 8) / kTop;
}

float RandomStream::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace orv
