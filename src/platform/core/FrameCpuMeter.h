#pragma once

#include <cstddef>
#include <vector>

namespace orv {

// CPU time the calling thread spends per frame: each Lap() ends one frame. Time the thread waits (vsync, the
// display server) is not counted, so the figures hold better than wall time when the machine is busy.
class FrameCpuMeter {
 public:
  FrameCpuMeter();

  void Lap();
  std::size_t frames() const { return laps_.size(); }
  double MedianMilliseconds() const;
  double MeanMilliseconds() const;

 private:
  double last_;
  std::vector<double> laps_;
};

}  // namespace orv
