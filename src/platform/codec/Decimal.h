#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace orv {

// A whole decimal number as the game writes it (optional minus sign, digits, nothing else), or nothing for
// other text or a number out of T's range.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace orv
