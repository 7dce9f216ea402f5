#pragma once

#include <string>

#include "platform/device/DeviceInfo.h"

namespace orv {

// Device information on desktop Linux. The identifier is made from random bytes on first use and kept in the
// settings store; the model comes from the firmware tables, the system text from os-release and the kernel;
// the network counts as reachable while a default route exists.
class DesktopDeviceInfo final : public DeviceInfo {
 public:
  static constexpr const char* kIdentifierKey = "DEVICE_UNIQUE_IDENTIFIER";

  std::string UniqueIdentifier() override;
  std::string Model() override;
  std::string OperatingSystem() override;
  std::string StoreIdentifier() override;
  std::string AppVersion() override;
  NetworkReachability Reachability() override;
  // Hands the address to xdg-open, without a shell, and does not wait for the browser.
  bool OpenURL(const std::string& url) override;

 private:
  std::string identifier_;
};

}  // namespace orv
