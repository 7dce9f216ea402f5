#pragma once

#include <string_view>

namespace orv {

// Keyboard keys the game reads (letters and digits by their place on a US layout).
enum class Key {
  Unknown,
  Left,
  Right,
  Up,
  Down,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Space,
  Enter,
  Escape,
  Backspace,
  Tab,
  Shift,
  Control,
  Alt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Pause,
  Count
};

// Game controller buttons (positions on an Xbox-style pad).
enum class PadButton { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

// The name shown to players and kept in settings ("Space", "Up", "A", "1", "F5"); "" for Unknown.
std::string_view KeyName(Key key);
// The key of a name KeyName gives, or Unknown.
Key KeyFromName(std::string_view name);

}  // namespace orv
