#pragma once

namespace orv {

// Wall-clock time since the process began (its static initialisation, just before main), for start-up
// figures; the engine's own clocks are virtual in headless runs.
class ProcessClock {
 public:
  static double MillisecondsSinceStart();
};

}  // namespace orv
