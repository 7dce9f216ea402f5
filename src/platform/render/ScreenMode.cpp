/*
 * Forwards full-screen requests to the window, whose own state answers queries; the remembered
 * request answers only when there is no window.
 */
#include "platform/render/ScreenMode.h"

#include "platform/render/Window.h"

namespace orv {

ScreenMode::ScreenMode(std::shared_ptr<Window> window) : window_(std::move(window)) {}

bool ScreenMode::fullscreen() const {
  return window_ ? window_->fullscreen() : asked_;
}

void ScreenMode::SetFullscreen(bool on) {
  asked_ = on;
  if (window_) window_->SetFullscreen(on);
}

}  // namespace orv
