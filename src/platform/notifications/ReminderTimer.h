#pragma once

#include <cstdint>

namespace orv {

// A timer outside the game that shows the reminders falling due while the game is closed.
class ReminderTimer {
 public:
  virtual ~ReminderTimer() = default;
  // Replaces any armed timer with one that fires in `seconds`; false when that could not be done.
  virtual bool Arm(std::int64_t seconds) = 0;
  virtual void Disarm() = 0;
};

}  // namespace orv
