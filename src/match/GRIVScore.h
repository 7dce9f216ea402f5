#pragma once

#include <cstdint>

namespace orv {

// The spare tank granted for every 20,000 points of the run's score.
class GRIVScore {
 public:
  static constexpr std::int64_t kPointsPerSpareTank = 20000;

  // True when the score has passed a multiple of 20,000 not granted yet; it records that multiple in the
  // profile. One call grants at most one spare tank, however many multiples the score jumped over.
  static bool IsScoreUpLife(std::int64_t score);
};

}  // namespace orv
