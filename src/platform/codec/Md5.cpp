/*
 * Hashes a whole buffer in one libcrypto call and spells digests as hex; text is hashed as its
 * bytes, without a terminator.
 */
#include "platform/codec/Md5.h"

#include <openssl/evp.h>

namespace orv {

Md5::Digest Md5::Of(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
  return digest;
}

Md5::Digest Md5::Of(std::string_view text) {
  return Of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::Hex(const Digest& digest, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (std::uint8_t byte : digest) {
    // High half first, so byte 0x3a becomes "3" and then "a", keeping leading zeros.
    hex.push_back(digits[byte >> 4]);
    hex.push_back(digits[byte & 0x0f]);
  }
  return hex;
}

}  // namespace orv
