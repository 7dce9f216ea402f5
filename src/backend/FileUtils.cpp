/*
 * Moves pictures between files or byte buffers and RgbaImage. Loading accepts JPEG and PNG, chosen
 * by the content and not by the file extension, while saving produces PNG whatever the path is
 * called.
 */
#include "backend/FileUtils.h"

#include <system_error>

#include "platform/codec/Jpeg.h"
#include "platform/codec/Png.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace orv {

std::optional<RgbaImage> FileUtils::LoadImage(const std::filesystem::path& filePath) {
  if (!Files::Exists(filePath)) return std::nullopt;
  const auto bytes = Files::ReadAllBytes(filePath);
  if (!bytes) return std::nullopt;
  return DecodeImage(*bytes);
}

std::optional<RgbaImage> FileUtils::DecodeImage(std::span<const std::uint8_t> bytes) {
  // Only the JPEG check is made here; all other bytes go to the PNG decoder, whose empty result
  // then means "not a picture".
  if (Jpeg::LooksLikeJpeg(bytes)) return Jpeg::Decode(bytes);
  return Png::Decode(bytes);
}

std::optional<RgbaImage> FileUtils::DecodeImage(std::string_view bytes) {
  return DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool FileUtils::SaveImage(const std::filesystem::path& filePath, const RgbaImage* tex) {
  if (!tex) return false;
  const auto png = Png::Encode(*tex);
  // Encoding comes before any disk work, so a picture that gives no bytes neither creates a folder
  // nor replaces an existing file.
  if (png.empty()) return false;
  std::error_code error;
  if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path(), error);
  if (!Files::WriteAllBytes(filePath, png, error)) {
    Log::Warn() << "picture " << filePath << " not written: " << error.message();
  }
  return true;
}

}  // namespace orv
