#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orv {

using Bytes = std::vector<std::uint8_t>;

// Why a checked read gave no bytes.
enum class FileRefusal {
  None,
  Missing,
  NotRegularFile,  // a folder, a FIFO, a device, a socket: opening or reading it could hang or never end
  TooLarge,
  Unreadable,
};

// Whole-file reads and writes and file listings. Writes are atomic: a reader sees the old file or the new
// one, never a part; a crash leaves no half-written file under the target name.
class Files {
 public:
  static constexpr std::uint64_t kNoLimit = UINT64_MAX;

  // The whole file, or nullopt if it does not exist, is no regular file or cannot be read. Only regular files
  // are read, so a FIFO or a device under the name never blocks the caller.
  static std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path);
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  // The same for files from outside the game: also refuses a file of more than `maxBytes` before reading it,
  // and says why it gave nothing.
  static std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path, std::uint64_t maxBytes,
                                           FileRefusal& refusal);
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::uint64_t maxBytes,
                                                FileRefusal& refusal);
  // What a reader of `path` would be told, without opening it: None for a regular file (links followed),
  // Missing, or NotRegularFile.
  static FileRefusal CheckRegularFile(const std::filesystem::path& path);
  // A short text for the player or the log ("is not a regular file", "is larger than 1048576 bytes").
  static std::string Describe(FileRefusal refusal, std::uint64_t maxBytes = kNoLimit);

  // Whether `path`, with every symbolic link in it followed, lies inside `folder` (itself resolved). A link
  // in the data folder that leads elsewhere is not to be followed; a missing file is judged by its folder.
  static bool StaysInside(const std::filesystem::path& folder, const std::filesystem::path& path);

  // Replaces or creates the file. On failure returns false with `error` set; the old file is untouched.
  static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                            std::error_code& error);
  static bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::error_code& error);

  // Creates the file only if nothing exists under that name: false with `error` clear if something does,
  // false with `error` set if the file system fails. Two writers racing for one name cannot both succeed.
  static bool CreateNew(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                        std::error_code& error);

  static bool Exists(const std::filesystem::path& path);
  // Removes a file; true if none is left under the name.
  static bool Delete(const std::filesystem::path& path);

  // Regular files directly in `folder` whose names match `pattern` ('*' any run of characters, '?' any one),
  // sorted by name. A missing folder lists nothing.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                                 std::string_view pattern);
  static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace orv
