#pragma once

#include <memory>
#include <string>

namespace orv {

// The game's desktop window (resizable). Open fails, with a log line, where there is no display.
class Window {
 public:
  struct Impl;

  static std::shared_ptr<Window> Open(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Size in window coordinates (may differ from the renderer's pixels on high-density screens).
  int width() const;
  int height() const;
  bool fullscreen() const;
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen()); }

  Impl& impl() const { return *impl_; }

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
