#pragma once

#include <cstdint>

#include "platform/core/EngineSystem.h"

namespace orv {

// The device's vibrator. Added to the engine as a system; without one nothing vibrates (a device that has
// none). Desktop: ControllerVibrator rumbles a game controller; tests: RecordingVibrator.
class Vibrator : public EngineSystem {
 public:
  virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace orv
