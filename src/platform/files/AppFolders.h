#pragma once

#include <filesystem>

namespace orv {

// Where the game keeps things:
//   app data          the install's data directory (the folder of the executable in a build tree,
//                     <prefix>/share/orvello when installed)
//   streaming assets  <app data>/StreamingAssets, the content packs
//   persistent data   the user's data folder: --data-dir, else $XDG_DATA_HOME/orvello, else
//   ~/.local/share/orvello desktop           `xdg-user-dir DESKTOP`, else ~/Desktop
// Class-level: set once at start-up from the command line, read everywhere.
class AppFolders {
 public:
  static void SetPersistentDataOverride(std::filesystem::path folder);
  static void SetAppDataOverride(std::filesystem::path folder);

  static std::filesystem::path AppData();
  static std::filesystem::path StreamingAssets();
  static std::filesystem::path PersistentData();
  static std::filesystem::path Desktop();

 private:
  static inline std::filesystem::path persistentOverride_;
  static inline std::filesystem::path appDataOverride_;
};

}  // namespace orv
