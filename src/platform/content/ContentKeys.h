#pragma once

#include <string>
#include <string_view>

namespace orv {

// The two keys of the content packs: the file key scrambles their contents, the name key their file names.
// Settings: the build configuration gives the defaults (ORVELLO_FILE_KEY, ORVELLO_NAME_KEY in CMake); the
// environment variables of the same names replace them for a run. The packs must be read with the keys they
// were made with.
class ContentKeys {
 public:
  static constexpr std::size_t kLength = 61;

  static std::string FileKey();
  static std::string NameKey();
  static std::string DefaultFileKey();
  static std::string DefaultNameKey();
  // True when the environment replaces a key for this run.
  static bool Overridden();

  // 40 letters and digits, '_', a four-letter word, then letters and digits: 61 characters in all.
  static bool IsWellFormed(std::string_view key);
};

}  // namespace orv
