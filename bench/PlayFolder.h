#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "battlefield/GRIVFlashScene.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace orv::bench {

// A fresh data folder of its own for a benchmark that plays the build's content packs: the game's settings
// store lives in it while the benchmark runs, and it is gone afterwards.
class PlayFolder {
 public:
  explicit PlayFolder(const std::filesystem::path& buildFolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvello-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmark");
    folder_ = pattern;
    AppFolders::SetPersistentDataOverride(folder_);
    AppFolders::SetAppDataOverride(buildFolder);
    Settings::Use(SqliteSettingsStore::Open(folder_ / "settings.db"));
    Log::SetConsoleLevel(Log::Level::Error);
    if (!GRIVFlashScene::OpenPacks(false)) throw std::runtime_error("no packs in " + buildFolder.string());
  }
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;
  ~PlayFolder() {
    Settings::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace orv::bench
