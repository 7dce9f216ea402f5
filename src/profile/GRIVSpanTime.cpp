/*
 * Turns a tick difference into whole seconds; an earlier end gives zero or less.
 */
#include "profile/GRIVSpanTime.h"

#include "platform/device/WallClock.h"

namespace orv {

std::int64_t GRIVSpanTime::ParseTimeSeconds(std::int64_t timeStart, std::int64_t timeEnd) {
  return (timeEnd - timeStart) / WallClock::kTicksPerSecond;
}

}  // namespace orv
