/*
 * Turns the phases of each pointer into calls on handlers. A press looks up one object for presses
 * and one for drags and keeps both until the pointer goes up, wherever it moves meanwhile. Moves
 * feed the drag alone, and the release decides whether the press was a click. Pointers are kept by
 * id, so several touches run side by side.
 */
#include "platform/ui/PointerDispatcher.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace orv {

namespace {

enum class Kind { Press, Drag };

bool Handles(const PointerHandler& h, Kind kind) {
  return kind == Kind::Press ? h.HandlesPress() : h.HandlesDrag();
}

std::vector<PointerHandler*> HandlersOf(GameObject* object, Kind kind) {
  std::vector<PointerHandler*> found;
  // A null or inactive object has no handlers, so Send does nothing for a target that has gone or
  // been switched off since the press.
  if (!object || !object->activeInHierarchy()) return found;
  for (Component* component : object->GetComponents<Component>()) {
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (handler && component->enabled() && Handles(*handler, kind)) {
      found.push_back(handler);
    }
  }
  return found;
}

// The hit object or its nearest ancestor with a handler of the kind.
GameObject* HandlerObject(GameObject* hit, Kind kind) {
  for (GameObject* o = hit; o; o = o->parent()) {
    if (!HandlersOf(o, kind).empty()) return o;
  }
  return nullptr;
}

template <class Call>
void Send(GameObject* object, Kind kind, Call call) {
  for (PointerHandler* handler : HandlersOf(object, kind)) call(*handler);
}

}  // namespace

Graphic* PointerDispatcher::RaycastAll(Engine& engine, Vec2 position) {
  std::vector<Canvas*> canvases = engine.Listed<Canvas>();
  // Drawn last is on top: higher order, then later made.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->overlayOrder > b->overlayOrder; });
  // Takes one run of equal order at a time, backwards within it. With A and B of order 1 and C of
  // order 2, the sort gives C, A, B and the canvases are asked C, B, A.
  for (auto it = canvases.begin(); it != canvases.end();) {
    auto end = std::find_if(it, canvases.end(),
                            [&](const Canvas* c) { return c->overlayOrder != (*it)->overlayOrder; });
    for (auto c = end; c != it;) {
      --c;
      if (Graphic* hit = (*c)->Raycast(position)) return hit;
    }
    it = end;
  }
  return nullptr;
}

void PointerDispatcher::Dispatch(Engine& engine, int pointerId, PointerPhase phase, Vec2 position) {
  switch (phase) {
    case PointerPhase::Down:
      Down(engine, pointerId, position);
      break;
    case PointerPhase::Move:
      // Moves of a pointer that is not down have no entry and are ignored.
      if (auto it = pointers_.find(pointerId); it != pointers_.end()) Move(it->second, position);
      break;
    case PointerPhase::Up:
      Up(engine, pointerId, position);
      break;
  }
}

void PointerDispatcher::Down(Engine& engine, int pointerId, Vec2 position) {
  // A second press without a release between them first ends the old one, so its handlers still
  // get their closing calls.
  if (pointers_.contains(pointerId)) Up(engine, pointerId, position);
  Graphic* hit = RaycastAll(engine, position);
  GameObject* hitObject = hit ? &hit->gameObject() : nullptr;
  Pointer pointer;
  pointer.data.pointerId = pointerId;
  pointer.data.position = pointer.data.pressPosition = position;
  // The two searches are separate, so a button can take the press while a scroll view around it
  // takes the drag.
  pointer.pressed = HandlerObject(hitObject, Kind::Press);
  pointer.dragged = HandlerObject(hitObject, Kind::Drag);
  pointer.eligibleForClick = pointer.pressed != nullptr;
  auto& stored = pointers_[pointerId] = pointer;
  Send(stored.pressed.get(), Kind::Press, [&](PointerHandler& h) { h.OnPointerDown(stored.data); });
  // Handlers that drag from the first touch begin at once.
  if (GameObject* dragged = stored.dragged.get()) {
    const auto handlers = HandlersOf(dragged, Kind::Drag);
    // One handler that wants the threshold makes all on the object wait for it.
    if (std::none_of(handlers.begin(), handlers.end(), [](auto* h) { return h->UsesDragThreshold(); })) {
      // With this set, Move skips its threshold step, so a press on another object is not ended by
      // the drag and may still click.
      stored.data.dragging = true;
      for (PointerHandler* h : handlers) h->OnBeginDrag(stored.data);
      for (PointerHandler* h : handlers) h->OnDrag(stored.data);
    }
  }
}

void PointerDispatcher::Move(Pointer& pointer, Vec2 position) {
  PointerEventData& data = pointer.data;
  // Has to be taken before the position is overwritten.
  data.delta = position - data.position;
  data.position = position;
  GameObject* dragged = pointer.dragged.get();
  if (!dragged) return;
  // Measured from where the press began, not from the last move, so a slow drag made of small
  // steps also gets there.
  if (!data.dragging && Vec2::Distance(position, data.pressPosition) >= kDragThreshold) {
    data.dragging = true;
    // Another object taking the drag (a scroll view under a button) ends the press without a click.
    if (pointer.pressed.get() && pointer.pressed.get() != dragged) {
      Send(pointer.pressed.get(), Kind::Press, [&](PointerHandler& h) { h.OnPointerUp(data); });
      // Forgotten here so that Up does not send it a second OnPointerUp.
      pointer.pressed = nullptr;
      pointer.eligibleForClick = false;
    }
    Send(dragged, Kind::Drag, [&](PointerHandler& h) { h.OnBeginDrag(data); });
  }
  // The move that begins a drag also delivers its first OnDrag.
  if (data.dragging) Send(dragged, Kind::Drag, [&](PointerHandler& h) { h.OnDrag(data); });
}

void PointerDispatcher::Up(Engine& engine, int pointerId, Vec2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Works on a copy with the entry already erased, so a handler that starts a new press under this
  // id does not lose it here.
  Pointer pointer = it->second;
  pointers_.erase(it);
  // A release at a new place counts as a last move, which can still begin a drag and so cancel the
  // click.
  if (!(pointer.data.position == position)) Move(pointer, position);
  PointerEventData& data = pointer.data;
  GameObject* pressed = pointer.pressed.get();
  Send(pressed, Kind::Press, [&](PointerHandler& h) { h.OnPointerUp(data); });
  if (pointer.eligibleForClick && pressed) {
    Graphic* hit = RaycastAll(engine, position);
    // The hit is looked up again at the release point. It may be another graphic than at the
    // press, as long as it leads to the same object.
    if (hit && HandlerObject(&hit->gameObject(), Kind::Press) == pressed) {
      Send(pressed, Kind::Press, [&](PointerHandler& h) { h.OnPointerClick(data); });
    }
  }
  // Comes last, so data.dragging is still true in OnPointerUp and OnPointerClick when a drag was
  // under way.
  if (data.dragging) Send(pointer.dragged.get(), Kind::Drag, [&](PointerHandler& h) { h.OnEndDrag(data); });
}

}  // namespace orv
