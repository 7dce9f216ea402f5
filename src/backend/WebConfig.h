#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/JSONPromoteItem.h"

namespace orv {

// The backend client's configuration: fixed request values, and the device and app texts that the client
// fills in when it starts (InitPhoneInfos). BuildID, the app's store identifier, is known from the start:
// the local store's key scrambling reads it, and a key must scramble alike whether or not the client has
// started. One instance, made on first use and kept for the run.
class WebConfig {
 public:
  // The settings key of the backend's base address (plain text); the default address when it is not set.
  static constexpr const char* kAddressKey = "BACKEND_ADDRESS";
  // Names under .localhost never leave the machine: by default no server answers and the menu shows no
  // promotion.
  static constexpr const char* kDefaultAddress = "https://orvello-backend.localhost/dmob/";

  static WebConfig& Instance();
  // The base address for this run, over the setting (the command line's --backend). Takes effect when the
  // instance is made. False, changing nothing, for an address that is not http(s).
  static bool UseAddressForRun(std::string address);
  // An http(s) address ending in "/" (one is added), or nothing for any other text.
  static std::optional<std::string> BaseAddressOf(std::string_view address);
  // Forgets the instance; the next Instance() makes a new one, as a new run would (tests, tools).
  static void DestroyInstance();

  // The fixed values: backend address (the run's, else the setting, else the default), version code,
  // partner, version name and store identifier. Runs when the instance is made.
  void Initialize();
  // The device and app fields, from the platform's device information.
  void InitPhoneInfos();

  int VersionGame() const { return _versionGame; }
  int VersionCode() const { return _versionCode; }
  const std::string& WsAPI() const { return _wsAPI; }
  const std::string& Partner() const { return _partner; }
  int Platform() const { return _platform; }
  const std::string& BuildID() const { return _buildID; }
  const std::string& DevideID() const { return _devideID; }
  const std::string& Lang() const { return _currentLANGKey; }
  const std::string& AppVersion() const { return _appVersion; }
  const std::string& DeviceModel() const { return _deviceModel; }
  const std::string& DeviceVersion() const { return _deviceVersion; }
  const std::string& DeviceInfo() const { return _deviceInfo; }
  const std::string& VersionName() const { return _versionName; }

  // The promoted games by name, filled by the backend client.
  std::map<std::string, JSONPromoteItem> PromoteDic;

 private:
  WebConfig() = default;

  static inline std::string addressForRun_;

  std::string _wsAPI;
  std::string _partner;
  int _versionCode = 0;
  int _versionGame = 1;
  int _platform = 0;
  std::string _currentLANGKey = "vi";
  std::string _versionName;
  std::string _buildID;
  std::string _appVersion;
  std::string _devideID;
  std::string _deviceModel;
  std::string _deviceVersion;
  std::string _deviceInfo;
};

}  // namespace orv
