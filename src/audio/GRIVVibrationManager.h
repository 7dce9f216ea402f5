#pragma once

#include <cstdint>

#include "profile/GRIVSingleton.h"

namespace orv {

// Short vibrations of the device (the player fires, the player's tank is destroyed), obeying the sound
// switch. One live instance on an object named "GRIVVibrationManager", kept across scenes.
class GRIVVibrationManager : public GRIVSingleton<GRIVVibrationManager> {
 public:
  static constexpr const char* kObjectName = "GRIVVibrationManager";

  // Found or made under a lock, and its object named as above.
  static GRIVVibrationManager& Instance(Engine& engine);

  void Vibrate(std::int64_t milliseconds);
};

}  // namespace orv
