#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// The backend's hash texts.
class WebUtils {
 public:
  WebUtils() = delete;

  // The MD5 digest of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
  static std::string MD5String(std::string_view signOrginal);
  // Each byte as two upper-case hexadecimal digits.
  static std::string ConvertByteToString(std::span<const std::uint8_t> buff);
};

}  // namespace orv
