#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orv {

// Plain text files of map records.
class GRIVReadWriteFileJson {
 public:
  // A real map record is a few kilobytes; a larger file is no map and is not read.
  static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 20;

  // Writes `data` and one line break into a new file. Returns false without touching anything if a file
  // already exists at `path`; returns false with `error` set if the file system fails (nothing is left
  // behind).
  static bool WriteFileJson(const std::filesystem::path& path, std::string_view data, std::error_code& error);
  // The file's whole text, or "" (with a log line) if there is no file at `path`, it is larger than
  // kMaxFileBytes, is no regular file, or is a link out of its folder.
  static std::string ReadFileJson(const std::filesystem::path& path);
};

}  // namespace orv
