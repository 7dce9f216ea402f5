/*
 * Takes each frame's cost as the difference between two successive readings of the calling
 * thread's CPU clock, so construction and every Lap belong on one thread.
 */
#include "platform/core/FrameCpuMeter.h"

#include <time.h>

#include <algorithm>
#include <numeric>

namespace orv {

namespace {

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

FrameCpuMeter::FrameCpuMeter() : last_(ThreadCpuMilliseconds()) {}

void FrameCpuMeter::Lap() {
  const double now = ThreadCpuMilliseconds();
  laps_.push_back(now - last_);
  last_ = now;
}

double FrameCpuMeter::MedianMilliseconds() const {
  if (laps_.empty()) return 0;
  // nth_element reorders its input, so it gets a copy. An even count yields the upper middle: 4
  // laps give index 2.
  std::vector<double> sorted = laps_;
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return *middle;
}

double FrameCpuMeter::MeanMilliseconds() const {
  if (laps_.empty()) return 0;
  return std::accumulate(laps_.begin(), laps_.end(), 0.0) / static_cast<double>(laps_.size());
}

}  // namespace orv
