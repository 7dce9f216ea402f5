// Any bytes as the settings file or as its write-ahead log, opened as the game opens it at start-up: the
// opening never crashes or fails to give a store, and the store it gives saves and reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process, removed when the run ends.
struct ScratchFolder {
  fs::path path = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                  ("orvello-fuzz-settings-" + std::to_string(::getpid()));
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

// The file "settings.db" of the freshly emptied scratch folder.
fs::path FreshStoreFile() {
  static const ScratchFolder folder;
  std::error_code error;
  fs::remove_all(folder.path, error);
  fs::create_directories(folder.path);
  return folder.path / "settings.db";
}

// A small valid store, whose log the input may replace.
void WriteValidStore(const fs::path& file) {
  auto store = orv::SqliteSettingsStore::Open(file);
  store->SetInt("KEY_GOLD", 500);
  store->SetString("KEY_NAME", "tank");
  store->Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  if (size == 0) return 0;
  const fs::path file = FreshStoreFile();
  const bool asLog = data[0] & 1;
  if (asLog) WriteValidStore(file);
  std::ofstream(asLog ? fs::path(file.string() + "-wal") : file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

  auto store = orv::SqliteSettingsStore::Open(file);
  for (const std::string& key : store->Keys()) {
    (void)store->GetInt(key);
    (void)store->GetFloat(key);
    (void)store->GetString(key);
  }
  store->SetInt("after", 7);
  if (!store->Save() || orv::SqliteSettingsStore::Open(file)->GetInt("after") != 7) std::abort();
  return 0;
}
