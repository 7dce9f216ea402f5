#pragma once

#include "platform/vibration/Vibrator.h"

namespace orv {

// Vibration as rumble of the first game controller, when one is connected (and supports rumble); otherwise
// nothing happens.
class ControllerVibrator final : public Vibrator {
 public:
  void Vibrate(std::int64_t milliseconds) override;
};

}  // namespace orv
