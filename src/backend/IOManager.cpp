#include "backend/IOManager.h"

#include <memory>

#include "backend/WebConfig.h"
#include "platform/codec/Encrypt.h"
#include "platform/codec/Utf16.h"
#include "platform/storage/Settings.h"

namespace orv {

namespace {

std::unique_ptr<IOManager>& TheInstance() {
  static std::unique_ptr<IOManager> instance;
  return instance;
}

}  // namespace

IOManager::IOManager()
    : _ROBOTS{IORobot(1), IORobot(2), IORobot(3), IORobot(4),
              IORobot(5), IORobot(6), IORobot(7), IORobot(8)} {}

IOManager& IOManager::Instance() {
  auto& instance = TheInstance();
  if (!instance) {
    instance.reset(new IOManager());
    instance->_PLAYER.Load(*instance);
    for (IORobot& robot : instance->_ROBOTS) robot.Load(*instance);
  }
  return *instance;
}

void IOManager::DestroyInstance() {
  TheInstance().reset();
}

IOManager* IOManager::Existing() {
  return TheInstance().get();
}

int IOManager::GetInt(std::string_view keyInput, int defaultValue) {
  const std::string& key = ParseKey(keyInput);
  if (const auto cached = _dicInt.find(key); cached != _dicInt.end()) return cached->second;
  const SettingsStore& store = Settings::Store();
  const int value = store.HasKey(key) ? store.GetInt(key, defaultValue) : defaultValue;
  _dicInt.emplace(key, value);
  return value;
}

bool IOManager::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) != 0;
}

std::string IOManager::GetString(std::string_view keyInput, std::string_view defaultValue) {
  const std::string& key = ParseKey(keyInput);
  if (const auto cached = _dicString.find(key); cached != _dicString.end()) return cached->second;
  const SettingsStore& store = Settings::Store();
  std::string value = store.HasKey(key) ? store.GetString(key, defaultValue) : std::string(defaultValue);
  _dicString.emplace(key, value);
  return value;
}

bool IOManager::Set(std::string_view keyInput, int val, bool save) {
  _dicInt.insert_or_assign(ParseKey(keyInput), val);
  if (save) SaveAll();
  return true;
}

bool IOManager::Set(std::string_view keyInput, bool val, bool save) {
  return Set(keyInput, val ? 1 : 0, save);
}

bool IOManager::Set(std::string_view keyInput, std::string_view val, bool save) {
  _dicString.insert_or_assign(ParseKey(keyInput), std::string(val));
  if (save) SaveAll();
  return true;
}

bool IOManager::HasKey(std::string_view keyInput) {
  const std::string& key = ParseKey(keyInput);
  return _dicInt.contains(key) || _dicString.contains(key) || Settings::Store().HasKey(key);
}

bool IOManager::Delete(std::string_view keyInput) {
  const std::string& key = ParseKey(keyInput);
  const bool cachedInt = _dicInt.erase(key) > 0;
  const bool cachedString = _dicString.erase(key) > 0;
  const bool stored = Settings::Store().DeleteKey(key);
  return cachedInt || cachedString || stored;
}

void IOManager::SaveAll() {
  // The settings store skips values it already holds, so only changes reach the disk.
  SettingsStore& store = Settings::Store();
  for (const auto& [key, value] : _dicInt) store.SetInt(key, value);
  for (const auto& [key, value] : _dicString) store.SetString(key, value);
  store.Save();
}

const std::string& IOManager::ParseKey(std::string_view keyInput) {
  if (const auto cached = _parseKeys.find(keyInput); cached != _parseKeys.end()) return cached->second;
  std::string key = ScrambledName(WebConfig::Instance().BuildID(), keyInput);
  _MoveLengthOnlyForm(keyInput, key);
  return _parseKeys.emplace(std::string(keyInput), std::move(key)).first->second;
}

// Earlier builds scrambled every name with its length alone. A value found under that form moves to the
// current one (unless the current form already holds a value, which then wins); the move reaches the disk
// with the next save, and until then the old entry stays on disk, so nothing is lost in between.
void IOManager::_MoveLengthOnlyForm(std::string_view keyInput, const std::string& key) {
  const std::string old = ScrambledName("", keyInput);
  if (old == key) return;
  SettingsStore& store = Settings::Store();
  if (!store.HasKey(old)) return;
  if (store.HasKey(key)) {
    store.DeleteKey(old);
  } else {
    store.RenameKey(old, key);
  }
}

std::string IOManager::ScrambledName(std::string_view storeIdentifier, std::string_view keyInput) {
  return EncryptKey(std::string(storeIdentifier) + std::to_string(Utf8ToUtf16(keyInput).size()), keyInput);
}

// The same scrambling as the content packs' file names.
std::string IOManager::EncryptKey(std::string_view key, std::string_view data) {
  return Encrypt::EncryptName(key, data);
}

}  // namespace orv
