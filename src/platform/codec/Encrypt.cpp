#include "platform/codec/Encrypt.h"

#include <algorithm>
#include <cstdio>

#include "platform/codec/Utf16.h"

namespace orv {

void Encrypt::Initialize(std::string_view keyLarge, std::string_view keyFast) {
  keyDecryptFile_ = Utf16LittleEndian(keyLarge);
  keyDecryptMiniFile_ = Utf16LittleEndian(keyFast);
}

std::optional<Bytes> Encrypt::DecryptFile(const std::filesystem::path& inputFile) {
  auto data = Files::ReadAllBytes(inputFile);
  if (data) DecryptBytes(*data);
  return data;
}

void Encrypt::DecryptBytes(std::span<std::uint8_t> data) {
  DecryptBytes(data, keyDecryptFile_);
}

void Encrypt::DecryptBytes(std::span<std::uint8_t> data, std::span<const std::uint8_t> key) {
  const std::size_t length = data.size();
  const std::size_t keyLength = key.size();
  // Without a key there is nothing to mix in (and the key index below would divide by zero).
  if (keyLength == 0) return;
  const std::size_t head = std::min(keyLength, length);
  for (std::size_t i = 0; i < head; ++i) data[i] ^= key[i];
  // After the head, single bytes at irregular steps of 1 to 15: byte n takes key byte n % keyLength, the step
  // after it is b % 15 + 1, and n % 5 is added to b. The remainders are carried along instead of divided
  // out for each byte (b stays below 30, a step below 16).
  std::size_t b = length % 7;
  std::size_t keyAt = head % keyLength;
  std::size_t fifths = head % 5;
  for (std::size_t n = head; n < length;) {
    data[n] ^= key[keyAt];
    if (b >= 15) b -= 15;
    const std::size_t step = b + 1;
    n += step;
    keyAt += step;
    while (keyAt >= keyLength) keyAt -= keyLength;
    fifths += step;
    while (fifths >= 5) fifths -= 5;
    b += fifths;
  }
}

std::string Encrypt::EncryptName(std::u16string_view key, std::u16string_view data) {
  std::string out;
  out.reserve(data.size() * 2);
  char digits[8];
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char16_t k = key.empty() ? u'\0' : key[i % key.size()];
    const unsigned c = static_cast<char16_t>(data[i] ^ k);
    std::snprintf(digits, sizeof digits, "%02x", c);
    out += digits;
  }
  return out;
}

std::string Encrypt::EncryptName(std::string_view key, std::string_view data) {
  return EncryptName(Utf8ToUtf16(key), Utf8ToUtf16(data));
}

Bytes Encrypt::Utf16LittleEndian(std::string_view text) {
  Bytes bytes;
  for (const char16_t c : Utf8ToUtf16(text)) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

}  // namespace orv
