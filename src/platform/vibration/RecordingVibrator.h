#pragma once

#include <vector>

#include "platform/vibration/Vibrator.h"

namespace orv {

// A vibrator for tests: remembers every request.
class RecordingVibrator final : public Vibrator {
 public:
  void Vibrate(std::int64_t milliseconds) override { requests.push_back(milliseconds); }
  std::vector<std::int64_t> requests;
};

}  // namespace orv
