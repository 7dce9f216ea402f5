#pragma once

#include "platform/core/EngineSystem.h"

namespace orv {

// Saves the local store's cached writes (IOManager::SaveAll) when the application pauses and when it quits,
// so that a cached write (a best score, a skin choice) outlives a game that is closed or put away. Added to
// the engine by the app's runners.
class LocalStoreSaver final : public EngineSystem {
 public:
  void ApplicationPaused(Engine& engine, bool paused) override;
  void ApplicationQuit(Engine& engine) override;
};

}  // namespace orv
