#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/files/Files.h"

namespace orv {

// Files shipped inside the app's package, read whole. On phones the package is an archive that only this
// interface can read (its assets are copied out before use); on desktop the package is a folder, by default
// the streaming assets folder, which tests may replace with a folder of their own.
class AppPackage {
 public:
  // Whether this platform keeps its shipped files inside a package that must be copied out to be used.
  static constexpr bool kFilesInsidePackage =
#if defined(__ANDROID__)
      true;
#else
      false;
#endif

  // The packaged file `name` (a plain file name, no folders), or nullopt if the package has none.
  static std::optional<Bytes> ReadAsset(std::string_view name);

  static void SetFolderOverride(std::filesystem::path folder);
  static std::filesystem::path Folder();

 private:
  static inline std::filesystem::path folderOverride_;
};

}  // namespace orv
