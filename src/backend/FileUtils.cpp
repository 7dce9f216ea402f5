#include "backend/FileUtils.h"

#include <system_error>

#include "platform/codec/Png.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace orv {

std::optional<RgbaImage> FileUtils::LoadImage(const std::filesystem::path& filePath) {
  if (!Files::Exists(filePath)) return std::nullopt;
  const auto bytes = Files::ReadAllBytes(filePath);
  if (!bytes) return std::nullopt;
  return Png::Decode(*bytes);
}

bool FileUtils::SaveImage(const std::filesystem::path& filePath, const RgbaImage* tex) {
  if (!tex) return false;
  const auto png = Png::Encode(*tex);
  if (png.empty()) return false;
  std::error_code error;
  if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path(), error);
  if (!Files::WriteAllBytes(filePath, png, error)) {
    Log::Warn() << "picture " << filePath << " not written: " << error.message();
  }
  return true;
}

}  // namespace orv
