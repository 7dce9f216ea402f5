#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace orv {

void InputSystem::InjectKey(Key key, bool down) {
  queue_.push_back(KeyEvent{key, down});
}

void InputSystem::InjectPointer(int pointerId, PointerPhase phase, Vec2 screenPosition) {
  queue_.push_back(PointerEvent{pointerId, phase, screenPosition});
}

void InputSystem::InjectPadStick(Vec2 value) {
  queue_.push_back(StickEvent{value});
}

void InputSystem::InjectPadButton(PadButton button, bool down) {
  queue_.push_back(PadEvent{button, down});
}

void InputSystem::InjectClick(Vec2 screenPosition, int pointerId) {
  InjectPointer(pointerId, PointerPhase::Down, screenPosition);
  InjectPointer(pointerId, PointerPhase::Up, screenPosition);
}

void InputSystem::Change(State& state, bool down) {
  if (down && !state.held) state.down = true;
  if (!down && state.held) state.up = true;
  state.held = down;
}

void InputSystem::BeginFrame(Engine& engine) {
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& b : pad_) b.down = b.up = false;
  // Handlers may queue input while events are dispatched; that goes to the next frame.
  const auto events = std::move(queue_);
  queue_.clear();
  for (const Event& event : events) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
      if (key->key != Key::Unknown && key->key != Key::Count) Change(keys_[Index(key->key)], key->down);
    } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      pointers_.Dispatch(engine, pointer->id, pointer->phase, pointer->position);
    } else if (const auto* stick = std::get_if<StickEvent>(&event)) {
      padStick_ = {std::clamp(stick->value.x, -1.0f, 1.0f), std::clamp(stick->value.y, -1.0f, 1.0f)};
    } else if (const auto* pad = std::get_if<PadEvent>(&event)) {
      if (pad->button != PadButton::Count) Change(pad_[Index(pad->button)], pad->down);
    }
  }
}

float InputSystem::KeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const {
  const float value = ((GetKey(positive) || GetKey(positiveAlt)) ? 1.0f : 0.0f) -
                      ((GetKey(negative) || GetKey(negativeAlt)) ? 1.0f : 0.0f);
  return value;
}

float InputSystem::GetAxisRaw(std::string_view axis) const {
  const bool horizontal = axis == "Horizontal";
  if (!horizontal && axis != "Vertical") return 0;
  const float keys = horizontal ? KeyAxis(Key::Left, Key::A, Key::Right, Key::D)
                                : KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
  if (keys != 0) return keys;
  if (std::hypot(padStick_.x, padStick_.y) < kPadDeadZone) return 0;
  return horizontal ? padStick_.x : padStick_.y;
}

}  // namespace orv
