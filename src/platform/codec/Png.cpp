#include "platform/codec/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/codec/SdlImageStreams.h"
#include "platform/core/Log.h"

namespace orv {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Reads the size from the header chunk, so that a file claiming a huge picture is refused before anything is
// allocated for it. Returns false for anything that does not start like a PNG.
bool ReadHeaderSize(std::span<const std::uint8_t> bytes, std::int64_t& width, std::int64_t& height) {
  constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13;
  if (bytes.size() < kHeaderEnd || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return false;
  }
  if (ReadBigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
  width = ReadBigEndian32(bytes.data() + 16);
  height = ReadBigEndian32(bytes.data() + 20);
  return true;
}

// Walks the chunks from the header to the end chunk: each must fit in the file. The decoder is not told where
// the bytes end, so a chunk that claimed more than the file holds kept it busy for a minute on 1 KB.
bool ChunksFitTheFile(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kChunkOverhead = 4 + 4 + 4;  // length, type, CRC
  for (std::size_t at = kSignature.size(); bytes.size() - at >= kChunkOverhead;) {
    const std::uint64_t length = ReadBigEndian32(bytes.data() + at);
    if (length > bytes.size() - at - kChunkOverhead) return false;
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += kChunkOverhead + length;
  }
  return false;
}

}  // namespace

std::optional<Png::Size> Png::ReadSize(std::span<const std::uint8_t> bytes) {
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (!ReadHeaderSize(bytes, width, height)) {
    Log::Warn() << "png: not a PNG file (" << bytes.size() << " bytes)";
    return std::nullopt;
  }
  // Each side may be up to 2^32 - 1, so the product is compared by division: it could overflow.
  if (width <= 0 || height <= 0 || width > kMaxPixels / height) {
    Log::Warn() << "png: refused picture of " << width << " x " << height << " pixels";
    return std::nullopt;
  }
  if (!ChunksFitTheFile(bytes)) {
    Log::Warn() << "png: a chunk runs past the end of the file, or there is no end chunk";
    return std::nullopt;
  }
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<RgbaImage> Png::Decode(std::span<const std::uint8_t> bytes) {
  const auto size = ReadSize(bytes);
  if (!size) return std::nullopt;
  RWopsPtr rw = ReadStreamOf(bytes.data(), bytes.size());
  if (!rw) return std::nullopt;
  SurfacePtr loaded(IMG_LoadPNG_RW(rw.get()));
  if (!loaded) {
    Log::Warn() << "png: unreadable: " << SDL_GetError();
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w != size->width || rgba->h != size->height) {
    Log::Warn() << "png: cannot convert picture: " << SDL_GetError();
    return std::nullopt;
  }
  RgbaImage image(rgba->w, rgba->h);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.At(0, y), source + static_cast<std::size_t>(y) * rgba->pitch, row);
  }
  return image;
}

std::vector<std::uint8_t> Png::Encode(const RgbaImage& image) {
  auto bytes =
      EncodeImage(image, [](SDL_Surface* surface, SDL_RWops* rw) { return IMG_SavePNG_RW(surface, rw, 1); });
  if (!bytes) {
    if (!image.Empty() && image.Consistent()) Log::Warn() << "png: cannot encode: " << SDL_GetError();
    return {};
  }
  return std::move(*bytes);
}

}  // namespace orv
