/*
 * Buffers input as it arrives and turns it into state that queries read during the frame. The
 * Inject methods only append to one queue; BeginFrame clears the previous frame's edges, then
 * plays the queue in order through Apply, which updates keys, buttons, stick, wheel and mouse and
 * sends pointer events to the dispatcher. Queries therefore see nothing injected since the last
 * BeginFrame. Axes are kept ready-made and refreshed when keys, stick or direction bindings
 * change.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace orv {

InputSystem::InputSystem() {
  SetActionKeys("Left", {Key::Left, Key::A});
  SetActionKeys("Right", {Key::Right, Key::D});
  SetActionKeys("Up", {Key::Up, Key::W});
  SetActionKeys("Down", {Key::Down, Key::S});
}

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

void InputSystem::InjectHover(Vec2 screenPosition) {
  queue_.push_back(HoverEvent{screenPosition});
}

void InputSystem::InjectWheel(float lines) {
  queue_.push_back(WheelEvent{lines});
}

void InputSystem::InjectRightMouse(PointerPhase phase, Vec2 screenPosition) {
  queue_.push_back(RightMouseEvent{phase, screenPosition});
}

std::optional<InputSystem::Direction> InputSystem::DirectionNamed(std::string_view action) {
  const auto it = std::find(kDirectionNames.begin(), kDirectionNames.end(), action);
  if (it == kDirectionNames.end()) return std::nullopt;
  // The position in kDirectionNames is taken as the enum value, so both lists must keep the same
  // order.
  return static_cast<Direction>(it - kDirectionNames.begin());
}

void InputSystem::SetActionKeys(std::string_view action, std::vector<Key> keys) {
  ++bindingsVersion_;
  if (const auto direction = DirectionNamed(action)) {
    directionKeys_[Index(*direction)] = std::move(keys);
    // Keys already held may now belong to another direction, so the axes change at once rather
    // than at the next key event.
    RefreshAxes();
  } else {
    actions_[std::string(action)] = std::move(keys);
  }
}

const std::vector<Key>& InputSystem::ActionKeys(std::string_view action) const {
  static const std::vector<Key> kNone;
  if (const auto direction = DirectionNamed(action)) return directionKeys_[Index(*direction)];
  const auto it = actions_.find(action);
  return it == actions_.end() ? kNone : it->second;
}

bool InputSystem::AnyHeld(const std::vector<Key>& keys) const {
  return std::any_of(keys.begin(), keys.end(), [this](Key k) { return GetKey(k); });
}

bool InputSystem::GetAction(std::string_view action) const {
  return AnyHeld(ActionKeys(action));
}

bool InputSystem::GetActionDown(std::string_view action) const {
  if (!keysChanged_) return false;  // no key went down: the action's name need not be looked up
  const auto& keys = ActionKeys(action);
  return std::any_of(keys.begin(), keys.end(), [this](Key k) { return GetKeyDown(k); });
}

bool InputSystem::GetActionUp(std::string_view action) const {
  if (!keysChanged_) return false;
  const auto& keys = ActionKeys(action);
  return std::any_of(keys.begin(), keys.end(), [this](Key k) { return GetKeyUp(k); });
}

// Only a change of held sets an edge, so a repeated press gives no second down. A press and
// release in the same frame leave both down and up true with held false, so a quick tap is not
// lost.
void InputSystem::Change(State& state, bool down) {
  if (down && !state.held) state.down = true;
  if (!down && state.held) state.up = true;
  state.held = down;
}

void InputSystem::ChangeKeyOrButton(State& state, bool down) {
  Change(state, down);
  // BeginFrame clears key and button edges only when this flag is set, so such edges must be set
  // through here.
  if (state.down || state.up) keysChanged_ = true;
}

void InputSystem::Apply(Engine& engine, const Event& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    if (key->key == Key::Unknown || key->key == Key::Count) return;
    State& state = keys_[Index(key->key)];
    // Must come before ChangeKeyOrButton, which sets held and would hide that the press is new.
    if (key->down && !state.held && firstKeyDown_ == Key::Unknown) firstKeyDown_ = key->key;
    ChangeKeyOrButton(state, key->down);
    RefreshAxes();
    lastDevice_ = Device::Keyboard;
  } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    pointers_.Dispatch(engine, pointer->id, pointer->phase, pointer->position);
    lastDevice_ = Device::Pointer;
  } else if (const auto* stick = std::get_if<StickEvent>(&event)) {
    padStick_ = {std::clamp(stick->value.x, -1.0f, 1.0f), std::clamp(stick->value.y, -1.0f, 1.0f)};
    RefreshAxes();
    // A stick resting slightly off centre must not take over from the device in use.
    if (std::hypot(padStick_.x, padStick_.y) >= kPadDeadZone) lastDevice_ = Device::Pad;
  } else if (const auto* pad = std::get_if<PadEvent>(&event)) {
    if (pad->button == PadButton::Count) return;
    ChangeKeyOrButton(pad_[Index(pad->button)], pad->down);
    lastDevice_ = Device::Pad;
  } else if (const auto* hover = std::get_if<HoverEvent>(&event)) {
    // A mouse that moved without pressing changes no device: a player steering by keys may nudge it.
    hover_ = hover->position;
  } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
    wheel_ += wheel->lines;
  } else if (const auto* mouse = std::get_if<RightMouseEvent>(&event)) {
    rightMousePosition_ = mouse->position;
    // A Move is no release: passed to Change it would count as not down and end the hold.
    if (mouse->phase != PointerPhase::Move) Change(rightMouse_, mouse->phase == PointerPhase::Down);
    lastDevice_ = Device::Pointer;
  }
}

void InputSystem::BeginFrame(Engine& engine) {
  if (keysChanged_) {
    for (auto& k : keys_) k.down = k.up = false;
    for (auto& b : pad_) b.down = b.up = false;
    keysChanged_ = false;
  }
  wheel_ = 0;
  // Right-button edges do not set keysChanged_, so they are cleared outside the check above.
  rightMouse_.down = rightMouse_.up = false;
  firstKeyDown_ = Key::Unknown;
  // Handlers may queue input while events are dispatched; that goes to the next frame.
  const auto events = std::move(queue_);
  queue_.clear();
  for (const Event& event : events) Apply(engine, event);
}

float InputSystem::KeyAxis(Direction negative, Direction positive) const {
  const auto held = [this](Direction d) { return AnyHeld(directionKeys_[Index(d)]) ? 1.0f : 0.0f; };
  return held(positive) - held(negative);
}

// Keys win over the stick for each axis on its own: with Right held and the stick at (0.5, 0.6)
// the axes are (1, 0.6). Opposite keys held together cancel to 0, which leaves that axis to the
// stick.
void InputSystem::RefreshAxes() {
  axes_ = {KeyAxis(Direction::Left, Direction::Right), KeyAxis(Direction::Down, Direction::Up)};
  if (axes_.x != 0 && axes_.y != 0) return;
  // The dead zone is measured on the stick's length, so (0.15, 0.15) counts as a push at about
  // 0.21 though each part is below 0.2.
  const bool stickStill = std::hypot(padStick_.x, padStick_.y) < kPadDeadZone;
  if (axes_.x == 0) axes_.x = stickStill ? 0 : padStick_.x;
  if (axes_.y == 0) axes_.y = stickStill ? 0 : padStick_.y;
}

float InputSystem::GetAxisRaw(std::string_view axis) const {
  if (axis == "Horizontal") return axes_.x;
  return axis == "Vertical" ? axes_.y : 0;
}

}  // namespace orv
