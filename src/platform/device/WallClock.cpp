/*
 * Gives the local time in ticks, from the source in place or else from the system clock. The
 * system's UTC time since 1970 is moved to the year 1 epoch and then by the local offset.
 */
#include "platform/device/WallClock.h"

#include <chrono>
#include <ctime>

namespace orv {

namespace {

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

std::int64_t WallClock::NowTicks() {
  return source_ ? source_() : SystemNowTicks();
}

std::int64_t WallClock::SystemNowTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
  // tm_gmtoff is in seconds east of UTC, summer time included: one hour adds 3600 * 10,000,000 =
  // 36,000,000,000 ticks.
  return kUnixEpochTicks + sinceEpoch + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

void WallClock::SetSource(Source source) {
  source_ = std::move(source);
}

}  // namespace orv
