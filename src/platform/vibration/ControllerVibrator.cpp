#include "platform/vibration/ControllerVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace orv {

void ControllerVibrator::Vibrate(std::int64_t milliseconds) {
  if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  // The controller is opened by the input layer; this only borrows it.
  SDL_GameController* controller = SDL_GameControllerFromPlayerIndex(0);
  if (!controller) return;
  const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 10'000));
  SDL_GameControllerRumble(controller, 0xC000, 0xC000, duration);
}

}  // namespace orv
