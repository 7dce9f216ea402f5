#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/codec/RgbaImage.h"

namespace orv {

// PNG files to and from RGBA pixel buffers. Decoding survives any bytes: what is not a readable PNG, or
// claims more than kMaxPixels pixels, yields nothing and a log line.
class Png {
 public:
  static constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 8192;

  static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes);
  // An RGBA PNG of the image; empty for an image without pixels or whose buffer does not match its size.
  // The same image always gives the same bytes.
  static std::vector<std::uint8_t> Encode(const RgbaImage& image);
};

}  // namespace orv
