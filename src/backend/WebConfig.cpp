/*
 * Settles the backend address and the app and device details once, when Instance() first builds
 * the object. An address given through UseAddressForRun wins over the stored setting, which wins
 * over the default. It has to be given before that first call, since an existing instance keeps
 * the address it has.
 */
#include "backend/WebConfig.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Settings.h"

namespace orv {

namespace {

std::unique_ptr<WebConfig>& TheInstance() {
  static std::unique_ptr<WebConfig> instance;
  return instance;
}

}  // namespace

WebConfig& WebConfig::Instance() {
  auto& instance = TheInstance();
  if (!instance) {
    instance.reset(new WebConfig());
    instance->Initialize();
  }
  return *instance;
}

void WebConfig::DestroyInstance() {
  TheInstance().reset();
  // The run's address goes too, so the next instance falls back to the setting or the default.
  addressForRun_.clear();
}

bool WebConfig::UseAddressForRun(std::string address) {
  auto base = BaseAddressOf(address);
  if (!base) return false;
  addressForRun_ = std::move(*base);
  return true;
}

std::optional<std::string> WebConfig::BaseAddressOf(std::string_view address) {
  // A query or fragment is refused because text appended after it would not extend the path.
  if (!HttpClient::IsHttpAddress(address) || address.find_first_of("?#") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string base(address);
  // An address ending in "/api" becomes "/api/", while one that already ends in a slash is
  // unchanged.
  if (!base.ends_with('/')) base.push_back('/');
  return base;
}

void WebConfig::Initialize() {
  _wsAPI = kDefaultAddress;
  if (!addressForRun_.empty()) {
    _wsAPI = addressForRun_;
  } else if (const std::string set = Settings::Store().GetString(kAddressKey, ""); !set.empty()) {
    if (auto base = BaseAddressOf(set)) {
      _wsAPI = std::move(*base);
    } else {
      Log::Warn() << "backend: the setting " << kAddressKey << " = \"" << set
                  << "\" is not an http(s) address; using " << kDefaultAddress;
    }
  }
  // IOManager mixes the build ID into its scrambled key names, so a different value here makes it
  // look under different names.
  _buildID = Device::Info().StoreIdentifier();
  _versionCode = 1;
  _partner = "KESTRIN";
  _versionName = "v1.0";
}

void WebConfig::InitPhoneInfos() {
  auto& device = Device::Info();
  _buildID = device.StoreIdentifier();
  _appVersion = device.AppVersion();
  _devideID = device.UniqueIdentifier();
  _deviceModel = device.Model();
  _deviceVersion = device.OperatingSystem();
  _deviceInfo = _buildID + "|" + _appVersion + "|" + _deviceVersion + "|" + _devideID;
}

}  // namespace orv
