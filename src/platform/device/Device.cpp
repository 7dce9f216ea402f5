/*
 * Passes questions about the device to one back end, which Info() makes on first need unless Use()
 * has put another in place. Two checks stand in front of it: reachability is answered here while
 * the game is held offline, and an address goes on to the back end only after IsWebAddress()
 * accepts it.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/storage/Settings.h"

namespace orv {

DeviceInfo& Device::Info() {
  if (!info_) info_ = std::make_unique<DesktopDeviceInfo>();
  return *info_;
}

// The former back end is destroyed here, so a reference kept from Info() must not outlive this
// call.
void Device::Use(std::unique_ptr<DeviceInfo> info) {
  info_ = std::move(info);
}

NetworkReachability Device::InternetReachability() {
  if (offlineForRun_ || Settings::Store().GetInt(kForceOfflineKey, 0) != 0)
    return NetworkReachability::NotReachable;
  return Info().Reachability();
}

void Device::SetOfflineForRun(bool offline) {
  offlineForRun_ = offline;
}

bool Device::IsWebAddress(std::string_view url) {
  const auto startsWith = [url](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  // Without the cast, bytes above 0x7f would be negative where char is signed, and UTF-8 text
  // would be refused.
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool Device::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warn() << "not opened, not a web address: " << url;
    return false;
  }
  return Info().OpenURL(url);
}

}  // namespace orv
