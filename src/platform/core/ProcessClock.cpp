/*
 * Reports elapsed milliseconds on a steady clock, so changes to the system time do not shift the
 * figures.
 */
#include "platform/core/ProcessClock.h"

#include <chrono>

namespace orv {

namespace {
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();
}

double ProcessClock::MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

}  // namespace orv
