#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/codec/RgbaImage.h"

namespace orv {

// Pictures in files, for the backend client's cache of promotion pictures. Writes are atomic: a reader sees
// the old file or the whole new one.
class FileUtils {
 public:
  FileUtils() = delete;

  // The picture in a PNG or JPEG file; nothing when the folder or the file is missing, unreadable or not a
  // picture.
  static std::optional<RgbaImage> LoadImage(const std::filesystem::path& filePath);
  // PNG or JPEG bytes as a picture; nothing for other bytes.
  static std::optional<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes);
  static std::optional<RgbaImage> DecodeImage(std::string_view bytes);
  // Writes the picture as PNG, making the folder if needed and replacing an existing file. False only when
  // there is no picture (none, or one without pixels); a failed write is logged and otherwise ignored.
  static bool SaveImage(const std::filesystem::path& filePath, const RgbaImage* tex);
};

}  // namespace orv
