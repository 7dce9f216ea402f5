#include "platform/device/Device.h"

#include "platform/device/DesktopDeviceInfo.h"
#include "platform/storage/Settings.h"

namespace orv {

DeviceInfo& Device::Info() {
  if (!info_) info_ = std::make_unique<DesktopDeviceInfo>();
  return *info_;
}

void Device::Use(std::unique_ptr<DeviceInfo> info) { info_ = std::move(info); }

NetworkReachability Device::InternetReachability() {
  if (offlineForRun_ || Settings::Store().GetInt(kForceOfflineKey, 0) != 0) return NetworkReachability::NotReachable;
  return Info().Reachability();
}

void Device::SetOfflineForRun(bool offline) { offlineForRun_ = offline; }

}  // namespace orv
