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

  struct Size {
    int width = 0;
    int height = 0;
  };

  static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes);
  // The picture's size from its header, after the checks Decode makes before decoding (the header, the size
  // limit, every chunk inside the file); nothing and a log line where they fail. Decoding may still fail on
  // damaged compressed data.
  static std::optional<Size> ReadSize(std::span<const std::uint8_t> bytes);
  // An RGBA PNG of the image; empty for an image without pixels or whose buffer does not match its size.
  // The same image always gives the same bytes.
  static std::vector<std::uint8_t> Encode(const RgbaImage& image);
};

}  // namespace orv
