#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace orv::test {

// A device whose network the test switches on and off; put in place with UseFakeDevice.
class FakeDeviceInfo final : public DeviceInfo {
 public:
  NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;

  std::string UniqueIdentifier() override { return "0123456789abcdef0123456789abcdef01234567"; }
  std::string Model() override { return "test device"; }
  std::string OperatingSystem() override { return "test system"; }
  std::string StoreIdentifier() override { return "com.example.test"; }
  std::string AppVersion() override { return "0.0.0"; }
  NetworkReachability Reachability() override { return reachability; }
  bool OpenURL(const std::string& url) override {
    if (!browserStarts) return false;
    opened.push_back(url);
    return true;
  }

  bool browserStarts = true;
  std::vector<std::string> opened;  // the addresses handed to the browser, in order
};

// Makes a fake device the platform's device and returns it (it lives until Device::Use is called again).
inline FakeDeviceInfo& UseFakeDevice() {
  auto device = std::make_unique<FakeDeviceInfo>();
  FakeDeviceInfo& fake = *device;
  Device::Use(std::move(device));
  return fake;
}

}  // namespace orv::test
