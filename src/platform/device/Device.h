#pragma once

#include <memory>

#include "platform/device/DeviceInfo.h"

namespace orv {

// The device information of this platform, class-level. Tests put a back end of their own in place.
class Device {
 public:
  // A non-zero integer under this settings key keeps the network unreachable for the game.
  static constexpr const char* kForceOfflineKey = "NETWORK_FORCE_OFFLINE";

  static DeviceInfo& Info();
  static void Use(std::unique_ptr<DeviceInfo> info);

  // The back end's reachability, unless the game is held offline by the setting or for this run.
  static NetworkReachability InternetReachability();
  static void SetOfflineForRun(bool offline);

 private:
  static inline std::unique_ptr<DeviceInfo> info_;
  static inline bool offlineForRun_ = false;
};

}  // namespace orv
