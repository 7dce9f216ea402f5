#pragma once

#include <map>
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace orv {

// The editor's touch surface: a UI graphic under every button that remembers where the fingers (or the
// mouse's left button) pressed on it are held. The buttons and popups above it take their own touches.
class GRIVCanvasTouchArea : public Component, public PointerHandler {
 public:
  // The screen position of the pointer pressed last among those still held, if any.
  std::optional<Vec2> HeldPosition() const;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  bool HandlesDrag() const override { return true; }
  bool UsesDragThreshold() const override { return false; }
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void OnDisable() override { _held.clear(); }

 private:
  struct Held {
    Vec2 position;
    int order = 0;
  };
  std::map<int, Held> _held;
  int _presses = 0;
};

}  // namespace orv
