/*
 * Converts through a temporary SDL surface, which is freed here; the surface passed in stays the
 * caller's to free.
 */
#include "platform/render/SurfaceImage.h"

#include <SDL.h>

#include <cstring>

namespace orv {

std::optional<RgbaImage> ImageFromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return std::nullopt;
  RgbaImage image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied singly because pitch may be larger than w * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.At(0, y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace orv
