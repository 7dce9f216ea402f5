#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// MD5 digests (libcrypto).
class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  static Digest Of(std::span<const std::uint8_t> bytes);
  static Digest Of(std::string_view text);
  // Two hexadecimal digits per byte, upper or lower case.
  static std::string Hex(const Digest& digest, bool upperCase);
};

}  // namespace orv
