#pragma once

#include "platform/core/Vector.h"

namespace orv {

// One pointer (the mouse, or one finger) as the UI sees it. Positions are output pixels, origin top-left, y
// down.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;  // since the previous event of this pointer
  Vec2 pressPosition;
  bool dragging = false;
};

// Implemented by UI components that take pointer events. The topmost hit graphic's object and its ancestors
// are searched for the nearest object with a handler of each kind; every handler component of that object
// gets the event.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Down, up and click.
  virtual bool HandlesPress() const { return false; }
  virtual void OnPointerDown(PointerEventData& /*event*/) {}
  virtual void OnPointerUp(PointerEventData& /*event*/) {}
  virtual void OnPointerClick(PointerEventData& /*event*/) {}

  // Begin, move and end of a drag. A drag begins once the pointer moved past a small threshold, unless the
  // handler drags from the first touch; a drag taken by another object than the pressed one cancels the
  // click.
  virtual bool HandlesDrag() const { return false; }
  virtual bool UsesDragThreshold() const { return true; }
  virtual void OnBeginDrag(PointerEventData& /*event*/) {}
  virtual void OnDrag(PointerEventData& /*event*/) {}
  virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

}  // namespace orv
