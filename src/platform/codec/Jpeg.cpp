/*
 * Decodes and encodes JPEG through SDL_image, with its own check of the header in front. Decode
 * tests the signature, reads the size from the frame header and refuses bad sizes before SDL_image
 * sees the bytes. Both directions pass through an SDL surface, and failures come back as an empty
 * result.
 */
#include "platform/codec/Jpeg.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/codec/Png.h"
#include "platform/codec/SdlImageStreams.h"
#include "platform/core/Log.h"
#include "platform/render/SurfaceImage.h"

namespace orv {

namespace {

bool IsStartOfFrame(std::uint8_t marker) {
  // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments to the frame header, so that a file claiming a huge picture is refused before
// the decoder allocates for it. False when no frame header is found inside the bytes.
bool ReadFrameSize(std::span<const std::uint8_t> bytes, std::int64_t& width, std::int64_t& height) {
  // Starts past the two-byte start-of-image marker, which has no length field.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return false;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Markers may be preceded by extra FF bytes, so moving one byte makes the next FF the
      // candidate marker start.
      ++at;
      continue;
    }
    const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
    if (length < 2) return false;
    if (IsStartOfFrame(marker)) {
      // The size ends nine bytes in: marker 2, length 2, sample precision 1, height 2, width 2.
      if (at + 9 > bytes.size()) return false;
      height = (std::int64_t{bytes[at + 5]} << 8) | bytes[at + 6];
      width = (std::int64_t{bytes[at + 7]} << 8) | bytes[at + 8];
      return true;
    }
    // The length counts its own two bytes but not the marker: 00 10 means 16, so the walk moves 18
    // bytes. The check for at least 2 above rejects lengths too short to cover their own field.
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool Jpeg::LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<RgbaImage> Jpeg::Decode(std::span<const std::uint8_t> bytes) {
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (!LooksLikeJpeg(bytes) || !ReadFrameSize(bytes, width, height)) {
    Log::Warn() << "jpeg: not a JPEG file (" << bytes.size() << " bytes)";
    return std::nullopt;
  }
  // Both sides are at most 65535, so the 64-bit product cannot overflow.
  if (width <= 0 || height <= 0 || width * height > Png::kMaxPixels) {
    Log::Warn() << "jpeg: refused picture of " << width << " x " << height << " pixels";
    return std::nullopt;
  }
  RWopsPtr rw = ReadStreamOf(bytes.data(), bytes.size());
  if (!rw) return std::nullopt;
  SurfacePtr loaded(IMG_LoadJPG_RW(rw.get()));
  if (!loaded) {
    Log::Warn() << "jpeg: unreadable: " << SDL_GetError();
    return std::nullopt;
  }
  return ImageFromSurface(loaded.get());
}

std::vector<std::uint8_t> Jpeg::Encode(const RgbaImage& image, int quality) {
  auto bytes = EncodeImage(image, [quality](SDL_Surface* surface, SDL_RWops* rw) {
    return IMG_SaveJPG_RW(surface, rw, 1, quality);
  });
  if (!bytes) {
    // An image that is empty or inconsistent gives an empty result without a log line.
    if (!image.Empty() && image.Consistent()) Log::Warn() << "jpeg: cannot encode: " << SDL_GetError();
    return {};
  }
  return std::move(*bytes);
}

}  // namespace orv
