#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/codec/RgbaImage.h"

namespace orv {

// JPEG files to and from RGBA pixel buffers. Decoding survives any bytes: what is not a readable JPEG, or
// claims more than Png::kMaxPixels pixels, yields nothing and a log line.
class Jpeg {
 public:
  static bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);
  static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes);
  // A JPEG of the image (no transparency; quality 1 to 100); empty for an image without pixels or whose
  // buffer does not match its size.
  static std::vector<std::uint8_t> Encode(const RgbaImage& image, int quality = 90);
};

}  // namespace orv
