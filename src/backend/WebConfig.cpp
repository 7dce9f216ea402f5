#include "backend/WebConfig.h"

#include <memory>

#include "platform/device/Device.h"

namespace orv {

namespace {

std::unique_ptr<WebConfig>& TheInstance() {
  static std::unique_ptr<WebConfig> instance;
  return instance;
}

// Names under .localhost never leave the machine: the default points at a promotion server run locally.
constexpr const char* kBackendAddress = "https://orvello-backend.localhost/dmob/";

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
}

void WebConfig::Initialize() {
  _wsAPI = kBackendAddress;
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
