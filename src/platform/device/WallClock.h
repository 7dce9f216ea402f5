#pragma once

#include <cstdint>
#include <functional>

namespace orv {

// The local wall clock as ticks: 100-nanosecond units since 1 January of year 1, 00:00 local time.
// Class-level; tests put a source of their own in place.
class WallClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  static std::int64_t NowTicks();
  // The system's local time in ticks, whatever source is in place.
  static std::int64_t SystemNowTicks();

  using Source = std::function<std::int64_t()>;
  // An empty source puts the system clock back.
  static void SetSource(Source source);

 private:
  static inline Source source_;
};

}  // namespace orv
