#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector.h"
#include "platform/input/Key.h"
#include "platform/ui/PointerDispatcher.h"

namespace orv {

// The frame's input: keys, pointers and a game controller. Input arrives as events (from the desktop event
// pump, or injected by tests) and applies at the start of the next frame, in order: key and button states
// change, pointer events go through the UI (press, click, drag). Queries then answer for the whole frame.
//
// Axes "Horizontal" and "Vertical": the arrow keys and WASD give -1, 0 or 1 (right and up positive); with no
// key held, the controller's left stick (past its dead zone).
class InputSystem : public EngineSystem {
 public:
  static constexpr float kPadDeadZone = 0.2f;

  void InjectKey(Key key, bool down);
  void InjectPointer(int pointerId, PointerPhase phase, Vec2 screenPosition);
  // Left stick, each axis -1..1, y up.
  void InjectPadStick(Vec2 value);
  void InjectPadButton(PadButton button, bool down);
  // Moves and clicks in one go, for tests and scripted players: down, then up at the same point.
  void InjectClick(Vec2 screenPosition, int pointerId = 0);

  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
  bool GetPadButton(PadButton b) const { return pad_[Index(b)].held; }
  bool GetPadButtonDown(PadButton b) const { return pad_[Index(b)].down; }
  bool GetPadButtonUp(PadButton b) const { return pad_[Index(b)].up; }
  Vec2 padStick() const { return padStick_; }

  float GetAxisRaw(std::string_view axis) const;
  // The back key (Escape here; the system back key on phones) went down this frame.
  bool backKeyDown() const { return GetKeyDown(Key::Escape); }
  // Whether this platform has a back key at all (phones without one set it off).
  bool hasBackKey = true;

  PointerDispatcher& pointers() { return pointers_; }

  void BeginFrame(Engine& engine) override;

 private:
  struct KeyEvent {
    Key key;
    bool down;
  };
  struct PointerEvent {
    int id;
    PointerPhase phase;
    Vec2 position;
  };
  struct StickEvent {
    Vec2 value;
  };
  struct PadEvent {
    PadButton button;
    bool down;
  };
  using Event = std::variant<KeyEvent, PointerEvent, StickEvent, PadEvent>;

  struct State {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  static void Change(State& state, bool down);
  template <class E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  float KeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const;

  std::vector<Event> queue_;
  std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
  std::array<State, static_cast<std::size_t>(PadButton::Count)> pad_{};
  Vec2 padStick_;
  PointerDispatcher pointers_;
};

}  // namespace orv
