#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/codec/RgbaImage.h"

namespace orv {

// SDL streams and surfaces for the picture codecs (platform code only).
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RWopsCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;

// A stream that reads the bytes in place (they must outlive it).
RWopsPtr ReadStreamOf(const std::uint8_t* data, std::size_t size);

// The bytes `save` writes of the image: it gets a surface borrowing the image's pixels and a stream into
// memory, which it must close (SDL_image's freedst = 1), and answers 0 on success. Nothing for an image
// without pixels, one whose buffer does not match its size, or a failed save.
std::optional<std::vector<std::uint8_t>> EncodeImage(
    const RgbaImage& image, const std::function<int(SDL_Surface*, SDL_RWops*)>& save);

}  // namespace orv
