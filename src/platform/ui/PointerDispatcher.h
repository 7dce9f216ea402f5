#pragma once

#include <map>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/ui/PointerHandler.h"

namespace orv {

class Engine;
class GameObject;
class Graphic;

enum class PointerPhase { Down, Move, Up };

// Turns raw pointer input (mouse, fingers, each with its own id) into the UI's events: hit tests the
// canvases, topmost first, and sends press, release, click and drag events to the handlers, as PointerHandler
// describes.
class PointerDispatcher {
 public:
  // Screen pixels a pointer must move before a drag begins (for handlers that use the threshold).
  static constexpr float kDragThreshold = 10;

  void Dispatch(Engine& engine, int pointerId, PointerPhase phase, Vec2 position);
  // The topmost graphic under a screen point across the engine's canvases, or none.
  static Graphic* RaycastAll(Engine& engine, Vec2 position);
  // Pointers currently down.
  std::size_t pressedCount() const { return pointers_.size(); }

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    bool eligibleForClick = false;
  };

  void Down(Engine& engine, int pointerId, Vec2 position);
  void Move(Pointer& pointer, Vec2 position);
  void Up(Engine& engine, int pointerId, Vec2 position);

  std::map<int, Pointer> pointers_;
};

}  // namespace orv
