#pragma once

#include <optional>

#include "platform/codec/RgbaImage.h"

struct SDL_Surface;

namespace orv {

// Copies an SDL surface of any format into RGBA pixels (platform code only).
std::optional<RgbaImage> ImageFromSurface(SDL_Surface* surface);

}  // namespace orv
