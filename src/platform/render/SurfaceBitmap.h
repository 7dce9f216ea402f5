#pragma once

#include <optional>

#include "platform/render/Bitmap.h"

struct SDL_Surface;

namespace orv {

// Copies an SDL surface of any format into a Bitmap (platform code only).
std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface);

}  // namespace orv
