/*
 * Gives each test a first-run environment by resetting the game's static state and pointing the
 * data folder, settings store and clock at the fixture's own. TearDown takes these back; Restart
 * reopens the same store file, while StartFresh deletes it first.
 */
#include "support/ProfileFixture.h"

#include <cstdlib>
#include <string>

#include "backend/GRIVWebService.h"
#include "backend/IOManager.h"
#include "backend/WebConfig.h"
#include "platform/device/Device.h"
#include "platform/device/WallClock.h"
#include "platform/files/AppFolders.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "profile/GRIVDataManager.h"

namespace orv::test {

void ProfileFixture::SetUp() {
  ForgetClassState();
  AppFolders::SetPersistentDataOverride(folder());
  Settings::Use(SqliteSettingsStore::Open(storeFile()));
  // The lambda reads now_ at each call, so AdvanceSeconds takes effect at once.
  WallClock::SetSource([this] { return now_; });
}

void ProfileFixture::TearDown() {
  ForgetClassState();
  Settings::Close();
  WallClock::SetSource(nullptr);
  AppFolders::SetPersistentDataOverride({});
}

void ProfileFixture::Restart() {
  ForgetClassState();
  Settings::Use(SqliteSettingsStore::Open(storeFile()));
}

void ProfileFixture::StartFresh() {
  ForgetClassState();
  Settings::Close();
  // SQLite keeps its log and shared memory beside the database, and a leftover log could bring old
  // values back.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storeFile().string() + suffix);
  Settings::Use(SqliteSettingsStore::Open(storeFile()));
}

SettingsStore& ProfileFixture::store() {
  return Settings::Store();
}

void ProfileFixture::ForgetClassState() {
  GRIVDataManager::Unload();
  IOManager::DestroyInstance();
  WebConfig::DestroyInstance();
  GRIVWebService::ForgetRun();
  Device::Use(nullptr);
  Device::SetOfflineForRun(false);
}

}  // namespace orv::test
