/*
 * Translates between Key values and their names through one table indexed by the enum's value.
 */
#include "platform/input/Key.h"

#include <iterator>

namespace orv {

namespace {

// Entries follow the order of the Key enum: Key::A is 5 and kNames[5] is "A". The assertion below
// checks only the number of entries, so a swapped pair would compile and give wrong names.
constexpr std::string_view kNames[] = {
    "",   "Left", "Right", "Up",    "Down",   "A",         "B",   "C",     "D",    "E",    "F",  "G",  "H",
    "I",  "J",    "K",     "L",     "M",      "N",         "O",   "P",     "Q",    "R",    "S",  "T",  "U",
    "V",  "W",    "X",     "Y",     "Z",      "0",         "1",   "2",     "3",    "4",    "5",  "6",  "7",
    "8",  "9",    "Space", "Enter", "Escape", "Backspace", "Tab", "Shift", "Ctrl", "Alt",  "F1", "F2", "F3",
    "F4", "F5",   "F6",    "F7",    "F8",     "F9",        "F10", "F11",   "F12",  "Pause"};
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count), "a name for every key");

}  // namespace

std::string_view KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < std::size(kNames) ? kNames[index] : std::string_view();
}

// The match is exact, case included, so "space" gives Unknown.
Key KeyFromName(std::string_view name) {
  if (name.empty()) return Key::Unknown;
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return Key::Unknown;
}

}  // namespace orv
