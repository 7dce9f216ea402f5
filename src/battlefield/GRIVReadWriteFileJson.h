#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orv {

// Plain text files of map records.
class GRIVReadWriteFileJson {
 public:
  // Writes `data` and one line break into a new file. Returns false without touching anything if a file
  // already exists at `path`; returns false with `error` set if the file system fails (nothing is left
  // behind).
  static bool WriteFileJson(const std::filesystem::path& path, std::string_view data, std::error_code& error);
  // The file's whole text, or "" if there is no file at `path`.
  static std::string ReadFileJson(const std::filesystem::path& path);
};

}  // namespace orv
