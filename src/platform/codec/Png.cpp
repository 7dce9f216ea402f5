#include "platform/codec/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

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

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RWopsCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;

// An SDL stream that appends what is written to a byte vector.
struct GrowingBuffer {
  std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

GrowingBuffer& BufferOf(SDL_RWops* rw) {
  return *static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
}

Sint64 BufferSize(SDL_RWops* rw) {
  return static_cast<Sint64>(BufferOf(rw).bytes->size());
}

Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  GrowingBuffer& buffer = BufferOf(rw);
  Sint64 base = whence == RW_SEEK_SET   ? 0
                : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer.position)
                                        : static_cast<Sint64>(buffer.bytes->size());
  if (base + offset < 0) return SDL_SetError("seek before start");
  buffer.position = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(buffer.position);
}

size_t BufferRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

size_t BufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  GrowingBuffer& buffer = BufferOf(rw);
  const std::size_t length = size * count;
  if (buffer.position + length > buffer.bytes->size()) buffer.bytes->resize(buffer.position + length);
  std::memcpy(buffer.bytes->data() + buffer.position, data, length);
  buffer.position += length;
  return count;
}

int BufferClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::optional<RgbaImage> Png::Decode(std::span<const std::uint8_t> bytes) {
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (!ReadHeaderSize(bytes, width, height)) {
    Log::Warn() << "png: not a PNG file (" << bytes.size() << " bytes)";
    return std::nullopt;
  }
  if (width <= 0 || height <= 0 || width * height > kMaxPixels) {
    Log::Warn() << "png: refused picture of " << width << " x " << height << " pixels";
    return std::nullopt;
  }
  RWopsPtr rw(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX))));
  if (!rw) return std::nullopt;
  SurfacePtr loaded(IMG_LoadPNG_RW(rw.get()));
  if (!loaded) {
    Log::Warn() << "png: unreadable: " << SDL_GetError();
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w != width || rgba->h != height) {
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
  if (image.Empty() || !image.Consistent()) return {};
  // SDL only reads the pixels; the surface borrows the image's buffer.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  std::vector<std::uint8_t> bytes;
  GrowingBuffer buffer{&bytes};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return {};
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = BufferSize;
  rw->seek = BufferSeek;
  rw->read = BufferRead;
  rw->write = BufferWrite;
  rw->close = BufferClose;
  rw->hidden.unknown.data1 = &buffer;
  const int result = IMG_SavePNG_RW(surface.get(), rw, 1);
  if (result != 0) {
    Log::Warn() << "png: cannot encode: " << SDL_GetError();
    return {};
  }
  return bytes;
}

}  // namespace orv
