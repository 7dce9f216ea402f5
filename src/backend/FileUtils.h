#pragma once

#include <filesystem>
#include <optional>

#include "platform/codec/RgbaImage.h"

namespace orv {

// Pictures in files, for the backend client's cache of promotion pictures.
class FileUtils {
 public:
  FileUtils() = delete;

  // The picture in a PNG file; nothing when the folder or the file is missing, unreadable or not a picture.
  static std::optional<RgbaImage> LoadImage(const std::filesystem::path& filePath);
  // Writes the picture as PNG, making the folder if needed and replacing an existing file. False only when
  // there is no picture (none, or one without pixels); a failed write is logged and otherwise ignored.
  static bool SaveImage(const std::filesystem::path& filePath, const RgbaImage* tex);
};

}  // namespace orv
