/*
 * Connects in-memory bytes to SDL's stream interface in both directions. For reading, SDL's own
 * constant-memory stream is wrapped in an owning pointer. For writing, EncodeImage builds a custom
 * stream whose callbacks find a GrowingBuffer through the stream's user pointer, lets `save` write
 * and close it, then returns the collected vector.
 */
#include "platform/codec/SdlImageStreams.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace orv {

namespace {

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

// Any `whence` other than SET or CUR counts from the end. A position past the end is accepted; the
// next write then fills the gap with zeros through resize.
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
  // Grows only when the write passes the end: in a 100-byte buffer, 4 bytes at position 4
  // overwrite in place, while 4 at position 98 make it 102.
  if (buffer.position + length > buffer.bytes->size()) buffer.bytes->resize(buffer.position + length);
  std::memcpy(buffer.bytes->data() + buffer.position, data, length);
  buffer.position += length;
  return count;
}

// Frees the stream object alone; the vector belongs to EncodeImage and stays readable after the
// close.
int BufferClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

RWopsPtr ReadStreamOf(const std::uint8_t* data, std::size_t size) {
  // SDL takes the size as an int, so the stream shows at most the first INT_MAX bytes.
  return RWopsPtr(SDL_RWFromConstMem(data, static_cast<int>(std::min<std::size_t>(size, INT_MAX))));
}

std::optional<std::vector<std::uint8_t>> EncodeImage(
    const RgbaImage& image, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  if (image.Empty() || !image.Consistent()) return std::nullopt;
  // SDL only reads the pixels; the surface borrows the image's buffer.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  GrowingBuffer buffer{&bytes};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return std::nullopt;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = BufferSize;
  rw->seek = BufferSeek;
  rw->read = BufferRead;
  rw->write = BufferWrite;
  rw->close = BufferClose;
  // `buffer` is a local, so the stream must not be used after this function returns.
  rw->hidden.unknown.data1 = &buffer;
  if (save(surface.get(), rw) != 0) return std::nullopt;
  return bytes;
}

}  // namespace orv
