#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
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
// Actions are named lists of keys that code reads instead of fixed keys, so that a player can bind them anew.
// Axes "Horizontal" and "Vertical": the keys of the actions "Left", "Right", "Down" and "Up" (by default the
// arrow keys and WASD) give -1, 0 or 1 (right and up positive); with no key held, the controller's left stick
// (past its dead zone).
class InputSystem : public EngineSystem {
 public:
  static constexpr float kPadDeadZone = 0.2f;

  // Which kind of device gave the latest press or movement.
  enum class Device { Keyboard, Pad, Pointer };

  InputSystem();

  void InjectKey(Key key, bool down);
  void InjectPointer(int pointerId, PointerPhase phase, Vec2 screenPosition);
  // Left stick, each axis -1..1, y up.
  void InjectPadStick(Vec2 value);
  void InjectPadButton(PadButton button, bool down);
  // Moves and clicks in one go, for tests and scripted players: down, then up at the same point.
  void InjectClick(Vec2 screenPosition, int pointerId = 0);
  // The mouse moved (buttons up or down); the UI shows what it hovers.
  void InjectHover(Vec2 screenPosition);
  // The mouse wheel turned, in lines (positive away from the user).
  void InjectWheel(float lines);
  // The mouse's right button: pressed, moved while held, released. It presses no UI element; whoever wants
  // it asks rightMouseHeld() and rightMousePosition().
  void InjectRightMouse(PointerPhase phase, Vec2 screenPosition);

  void SetActionKeys(std::string_view action, std::vector<Key> keys);
  // Changes with every SetActionKeys: the keys ActionKeys gave stay the action's keys until it changes.
  std::uint64_t bindingsVersion() const { return bindingsVersion_; }
  // The keys of an action; none when it is not bound.
  const std::vector<Key>& ActionKeys(std::string_view action) const;
  bool GetAction(std::string_view action) const;
  bool GetActionDown(std::string_view action) const;
  bool GetActionUp(std::string_view action) const;

  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
  bool GetPadButton(PadButton b) const { return pad_[Index(b)].held; }
  bool GetPadButtonDown(PadButton b) const { return pad_[Index(b)].down; }
  bool GetPadButtonUp(PadButton b) const { return pad_[Index(b)].up; }
  // Whether some key or controller button went down or up this frame: without one, every GetKeyDown,
  // GetKeyUp, GetPadButtonDown and GetPadButtonUp of the frame is false.
  bool keysChangedThisFrame() const { return keysChanged_; }
  Vec2 padStick() const { return padStick_; }
  // Where the mouse is, once it moved over the window.
  const std::optional<Vec2>& hoverPosition() const { return hover_; }
  float wheelThisFrame() const { return wheel_; }
  // The one that scrolled by this frame's wheel says so: whatever reads it later in the frame sees none.
  void UseWheel() { wheel_ = 0; }
  bool rightMouseHeld() const { return rightMouse_.held; }
  Vec2 rightMousePosition() const { return rightMousePosition_; }
  Device lastDevice() const { return lastDevice_; }
  // The first key that went down this frame, or Unknown.
  Key keyPressedThisFrame() const { return firstKeyDown_; }

  float GetAxisRaw(std::string_view axis) const;
  // The back key (Escape here, a pad's B or Back; the system back key on phones) went down this frame.
  bool backKeyDown() const {
    return GetKeyDown(Key::Escape) || GetPadButtonDown(PadButton::B) || GetPadButtonDown(PadButton::Back);
  }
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
  struct HoverEvent {
    Vec2 position;
  };
  struct WheelEvent {
    float lines;
  };
  struct RightMouseEvent {
    PointerPhase phase;
    Vec2 position;
  };
  using Event =
      std::variant<KeyEvent, PointerEvent, StickEvent, PadEvent, HoverEvent, WheelEvent, RightMouseEvent>;

  struct State {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  static void Change(State& state, bool down);
  void ChangeKeyOrButton(State& state, bool down);
  template <class E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  // The actions the axes read live apart from the named ones, so that a frame's axes look no names up.
  enum class Direction { Left, Right, Down, Up };
  static constexpr std::array<std::string_view, 4> kDirectionNames{"Left", "Right", "Down", "Up"};
  static std::optional<Direction> DirectionNamed(std::string_view action);
  bool AnyHeld(const std::vector<Key>& keys) const;
  float KeyAxis(Direction negative, Direction positive) const;
  // The axes are read several times a frame; they are worked out again whenever what they read changes.
  void RefreshAxes();
  void Apply(Engine& engine, const Event& event);

  std::vector<Event> queue_;
  std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
  std::array<State, static_cast<std::size_t>(PadButton::Count)> pad_{};
  bool keysChanged_ = false;
  Vec2 padStick_;
  Vec2 axes_;  // Horizontal, Vertical
  PointerDispatcher pointers_;
  std::map<std::string, std::vector<Key>, std::less<>> actions_;
  std::uint64_t bindingsVersion_ = 0;
  std::array<std::vector<Key>, kDirectionNames.size()> directionKeys_;
  std::optional<Vec2> hover_;
  float wheel_ = 0;
  State rightMouse_;
  Vec2 rightMousePosition_;
  Device lastDevice_ = Device::Keyboard;
  Key firstKeyDown_ = Key::Unknown;
};

}  // namespace orv
