#pragma once

#include <cstdint>

namespace orv {

// Durations between tick time stamps.
class GRIVSpanTime {
 public:
  GRIVSpanTime() = delete;
  // Whole seconds from timeStart to timeEnd (ticks), truncated toward zero.
  static std::int64_t ParseTimeSeconds(std::int64_t timeStart, std::int64_t timeEnd);
};

}  // namespace orv
