/*
 * Turns a text's MD5 digest into hexadecimal digits, for request signs and cache file names.
 */
#include "backend/WebUtils.h"

#include "platform/codec/Md5.h"

namespace orv {

std::string WebUtils::MD5String(std::string_view signOrginal) {
  return ConvertByteToString(Md5::Of(signOrginal));
}

std::string WebUtils::ConvertByteToString(std::span<const std::uint8_t> buff) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(buff.size() * 2);
  for (const std::uint8_t byte : buff) {
    // The high half comes first: 0x4F becomes "4F".
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0x0F]);
  }
  return text;
}

}  // namespace orv
