#pragma once

#include <memory>
#include <string>
#include <string_view>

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

  // Opens an http or https address in the browser; any other address (another scheme, spaces or control
  // characters in it) is refused with a log line. False when refused or the browser could not be started.
  static bool OpenURL(const std::string& url);
  static bool IsWebAddress(std::string_view url);

 private:
  static inline std::unique_ptr<DeviceInfo> info_;
  static inline bool offlineForRun_ = false;
};

}  // namespace orv
