#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Base64 with the standard alphabet and padding, no line breaks.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // Nothing for text that is not exactly such a Base64 text (wrong length, other characters, misplaced
  // padding, bits set past the data): every accepted text is the encoding of the bytes it gives.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace orv
