#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/SettingsStore.h"

namespace orv {

// The game's one settings store, class-level. At first use it opens "settings.db" in the user's data folder
// (AppFolders::PersistentData). Tests and tools put another store in place with Use().
class Settings {
 public:
  static constexpr const char* kFileName = "settings.db";

  static SettingsStore& Store();
  // Replaces the store; the old one is closed without saving.
  static void Use(std::unique_ptr<SettingsStore> store);
  // Closes the store without saving; the next Store() opens the default file again.
  static void Close();
  static std::filesystem::path DefaultFile();

 private:
  static inline std::unique_ptr<SettingsStore> store_;
};

}  // namespace orv
