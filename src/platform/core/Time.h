#pragma once

#include <cstdint>

namespace orv {

// The engine's clocks. Scaled values follow timeScale; real ("unscaled") values always run. During a fixed
// step deltaTime is fixedDeltaTime and time is the fixed clock, as in FixedUpdate callers expect.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long frame (a stall, a debugger) advances the clocks by at most this much.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  float timeScale = 1;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = kFixedDeltaTime;
  double time = 0;                  // scaled seconds since start
  double unscaledTime = 0;          // real seconds since start
  double fixedTime = 0;             // scaled seconds covered by fixed steps
  std::int64_t frameCount = 0;      // frames begun so far
  std::int64_t fixedStepCount = 0;  // fixed steps run so far
  bool inFixedStep = false;

  double realtimeSinceStartup() const { return unscaledTime; }
};

}  // namespace orv
