/*
 * Tracks held pointers by id, numbering each press so that the newest can be found; when it lifts,
 * the one pressed before it takes over.
 */
#include "editor/GRIVCanvasTouchArea.h"

namespace orv {

std::optional<Vec2> GRIVCanvasTouchArea::HeldPosition() const {
  const Held* latest = nullptr;
  for (const auto& [id, held] : _held) {
    if (!latest || held.order > latest->order) latest = &held;
  }
  return latest ? std::optional<Vec2>(latest->position) : std::nullopt;
}

void GRIVCanvasTouchArea::OnPointerDown(PointerEventData& event) {
  _held[event.pointerId] = {event.position, ++_presses};
}

void GRIVCanvasTouchArea::OnPointerUp(PointerEventData& event) {
  _held.erase(event.pointerId);
}

void GRIVCanvasTouchArea::OnDrag(PointerEventData& event) {
  // A drag whose press is no longer recorded, as after OnDisable, is ignored.
  if (auto it = _held.find(event.pointerId); it != _held.end()) it->second.position = event.position;
}

void GRIVCanvasTouchArea::OnEndDrag(PointerEventData& event) {
  _held.erase(event.pointerId);
}

}  // namespace orv
