/*
 * Holds the one settings store and opens it lazily: Store opens the default file whenever none is
 * in place, at first use or after Close.
 */
#include "platform/storage/Settings.h"

#include "platform/files/AppFolders.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace orv {

SettingsStore& Settings::Store() {
  if (!store_) store_ = SqliteSettingsStore::Open(DefaultFile());
  return *store_;
}

void Settings::Use(std::unique_ptr<SettingsStore> store) {
  store_ = std::move(store);
}

void Settings::Close() {
  store_.reset();
}

std::filesystem::path Settings::DefaultFile() {
  return AppFolders::PersistentData() / kFileName;
}

}  // namespace orv
