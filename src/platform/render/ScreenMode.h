#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"

namespace orv {

class Window;

// Full screen or a window, for game code that offers the choice. A run without a window (headless) has
// none to switch and only keeps what was asked.
class ScreenMode : public EngineSystem {
 public:
  explicit ScreenMode(std::shared_ptr<Window> window = nullptr);

  bool fullscreen() const;
  void SetFullscreen(bool on);

 private:
  std::shared_ptr<Window> window_;
  bool asked_ = false;
};

}  // namespace orv
