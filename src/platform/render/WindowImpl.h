#pragma once

#include <SDL.h>

#include "platform/render/Window.h"

namespace orv {

// The SDL side of a Window, for the platform's own renderer and event pump only.
struct Window::Impl {
  SDL_Window* window = nullptr;
};

}  // namespace orv
