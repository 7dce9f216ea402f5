#pragma once

#include <string>

namespace orv {

// How the device reaches the internet, if at all.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// What the platform tells about the device and the installed app, and the one thing it does for the app
// outside it: opening a web address. One back end per platform.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  // 40 lower-case hexadecimal digits, the same in every run for this user of this device.
  virtual std::string UniqueIdentifier() = 0;
  virtual std::string Model() = 0;
  virtual std::string OperatingSystem() = 0;
  // The app's identifier in the store it is distributed through, and its version text.
  virtual std::string StoreIdentifier() = 0;
  virtual std::string AppVersion() = 0;
  virtual NetworkReachability Reachability() = 0;
  // Shows a web address in the user's browser (or the store app the address belongs to); false when that
  // could not be started. Device::OpenURL checks the address first.
  virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace orv
