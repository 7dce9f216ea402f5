#pragma once

#include <memory>

namespace orv {

class Engine;
class InputSystem;
class Window;

// Reads the desktop's events for a window: keys, mouse, touch and game controllers go to the input system;
// F11 and Alt+Enter switch full screen; the window's focus and minimising (and a phone's going to the
// background) reach the engine's application lifecycle; closing the window ends the run.
class DesktopEventPump {
 public:
  DesktopEventPump(Window& window, Engine& engine, InputSystem& input);
  ~DesktopEventPump();
  DesktopEventPump(const DesktopEventPump&) = delete;
  DesktopEventPump& operator=(const DesktopEventPump&) = delete;

  // Handles every waiting event; false once the window was asked to close.
  bool Pump();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
