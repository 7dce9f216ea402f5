/*
 * Holds pictures as tightly packed RGBA bytes and moves them to and from encoded files. Load reads
 * a file and hands it to Decode, where SDL_image makes a surface that BitmapFromSurface converts
 * and copies. EncodePng goes the other way, wrapping the pixels in a surface and writing through a
 * memory stream, and SavePng puts the result on disk. Drawing clips to the picture and overwrites
 * pixels, alpha included, without blending.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/core/Log.h"
#include "platform/render/SurfaceBitmap.h"

namespace orv {

namespace {

// Clamps first, since an out-of-range float does not fit the byte. Adding 0.5 rounds to nearest:
// 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A write-only SDL stream into a growing byte buffer, for encoding PNG in memory.
struct MemorySink {
  std::vector<std::uint8_t> data;
  // May stand past the end of the data after a seek; the next write fills the gap.
  Sint64 position = 0;
};

MemorySink& SinkOf(SDL_RWops* ctx) { return *static_cast<MemorySink*>(ctx->hidden.unknown.data1); }

Sint64 SinkSize(SDL_RWops* ctx) { return static_cast<Sint64>(SinkOf(ctx).data.size()); }

Sint64 SinkSeek(SDL_RWops* ctx, Sint64 offset, int whence) {
  MemorySink& s = SinkOf(ctx);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.position : SinkSize(ctx);
  s.position = std::max<Sint64>(0, base + offset);
  return s.position;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Overwrites what lies under the position and grows the buffer only as needed. With 8 bytes stored
// and the position at 10, writing 4 bytes gives 14, with zeros at 8 and 9.
size_t SinkWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
  MemorySink& s = SinkOf(ctx);
  const std::size_t n = size * num;
  const auto at = static_cast<std::size_t>(s.position);
  if (s.data.size() < at + n) s.data.resize(at + n);
  std::memcpy(s.data.data() + at, ptr, n);
  s.position += static_cast<Sint64>(n);
  return num;
}

// Frees only the stream object. The sink belongs to the caller, so the bytes can still be read
// after closing.
int SinkClose(SDL_RWops* ctx) {
  SDL_FreeRW(ctx);
  return 0;
}

// The stream keeps a pointer to the sink, which must therefore outlive it.
SDL_RWops* OpenSink(MemorySink& sink) {
  SDL_RWops* rw = SDL_AllocRW();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = SinkSize;
  rw->seek = SinkSeek;
  rw->read = SinkRead;
  rw->write = SinkWrite;
  rw->close = SinkClose;
  return rw;
}

}  // namespace

std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface) {
  // RGBA32 means the bytes lie as R, G, B, A in memory on either endianness, which is the layout
  // Bitmap uses. The conversion makes a new surface, and the one passed in stays with its owner.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  // Rows are copied one at a time because a surface's pitch may exceed width * 4, while Bitmap has
  // no padding.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(bitmap.bytes().data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba.get());
  return bitmap;
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4) {
  FillRect(0, 0, width_, height_, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Warn() << "picture: no bytes";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, on failure as well.
  SurfacePtr loaded(IMG_Load_RW(rw, 1));
  if (!loaded) {
    Log::Warn() << "picture: cannot decode: " << IMG_GetError();
    return std::nullopt;
  }
  auto bitmap = BitmapFromSurface(loaded.get());
  if (!bitmap) Log::Warn() << "picture: cannot convert: " << SDL_GetError();
  return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warn() << "picture: cannot open " << file.string();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes);
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
  if (empty()) return {};
  // SDL only reads from the surface here; the cast does not let it write.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_, height_,
                                                        32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  MemorySink sink;
  // The stream is closed by this call too, while the sink keeps the encoded bytes.
  if (IMG_SavePNG_RW(surface.get(), OpenSink(sink), 1) != 0) {
    Log::Warn() << "picture: cannot encode PNG: " << IMG_GetError();
    return {};
  }
  // A member of a local is not moved implicitly on return; without the move the whole buffer would
  // be copied.
  return std::move(sink.data);
}
bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const auto png = EncodePng();
  if (png.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    Log::Warn() << "picture: cannot write " << file.string();
    return false;
  }
  return true;
}

std::uint32_t Bitmap::PixelRgba(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  // Red lands in the top byte: bytes 255, 128, 0, 255 give 0xFF8000FF.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

Color Bitmap::Pixel(int x, int y) const {
  const std::uint32_t v = PixelRgba(x, y);
  return Color::Bytes(static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                      static_cast<int>(v & 255));
}

void Bitmap::SetPixel(int x, int y, Color color) { FillRect(x, y, 1, 1, color); }

void Bitmap::FillRect(int x, int y, int w, int h, Color color) {
  // The rectangle is cut to the picture: x = -2 with w = 5 fills columns 0 to 2. One wholly
  // outside leaves an empty range, so the loops do nothing.
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_);
  const int y1 = std::min(y + h, height_);
  const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (int row = y0; row < y1; ++row) {
    for (int col = x0; col < x1; ++col) {
      std::memcpy(bytes_.data() + (static_cast<std::size_t>(row) * width_ + col) * 4, px, 4);
    }
  }
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
  const int x0 = std::max(x, 0);
  const int x1 = std::min(x + source.width_, width_);
  // Without this check a negative width would turn into a huge size in the memcpy below.
  if (x1 <= x0) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
    // Columns cut off on the left are skipped in the source too: at x = -3, x0 is 0 and copying
    // starts at source column 3.
    std::memcpy(bytes_.data() + (static_cast<std::size_t>(row) * width_ + x0) * 4,
                source.bytes_.data() + (static_cast<std::size_t>(row - y) * source.width_ + (x0 - x)) * 4,
                static_cast<std::size_t>(x1 - x0) * 4);
  }
}

}  // namespace orv
