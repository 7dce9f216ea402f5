/*
 * Scrambles bytes and names by XOR with a repeating key. Initialize stores the file keys as UTF-16
 * bytes and must run before DecryptFile or the one-argument DecryptBytes, because an empty key
 * leaves data unchanged. Which bytes are touched depends only on the data and key lengths, so a
 * second pass with the same key restores the data. Names are mixed per UTF-16 unit and come out as
 * hexadecimal text.
 */
#include "battlefield/Encrypt.h"

#include <algorithm>
#include <cstdio>

namespace orv {

namespace {

// The code point at the start of `text` and the length of its UTF-8 sequence; 0 if the sequence is malformed.
std::size_t DecodeUtf8(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The minimum refuses overlong forms: C0 80 would decode to 0, below 0x80.
  return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

void Encrypt::Initialize(std::string_view keyLarge, std::string_view keyFast) {
  keyDecryptFile_ = Utf16LittleEndian(keyLarge);
  keyDecryptMiniFile_ = Utf16LittleEndian(keyFast);
}

std::optional<Bytes> Encrypt::DecryptFile(const std::filesystem::path& inputFile) {
  auto data = Files::ReadAllBytes(inputFile);
  if (data) DecryptBytes(*data);
  return data;
}

void Encrypt::DecryptBytes(std::span<std::uint8_t> data) { DecryptBytes(data, keyDecryptFile_); }

void Encrypt::DecryptBytes(std::span<std::uint8_t> data, std::span<const std::uint8_t> key) {
  const std::size_t length = data.size();
  const std::size_t keyLength = key.size();
  // Without a key there is nothing to mix in (and the key index below would divide by zero).
  if (keyLength == 0) return;
  const std::size_t head = std::min(keyLength, length);
  for (std::size_t i = 0; i < head; ++i) data[i] ^= key[i];
  // After the head, single bytes at irregular steps of 1 to 15.
  std::size_t b = length % 7;
  // With 20 bytes and a 4-byte key, b starts at 6 and the loop changes bytes 4, 11 and 19, using
  // key bytes 0, 3 and 3.
  for (std::size_t n = head; n < length;) {
    data[n] ^= key[n % keyLength];
    b %= 15;
    n += b + 1;
    b += n % 5;
  }
}

std::string Encrypt::EncryptName(std::u16string_view key, std::u16string_view data) {
  std::string out;
  out.reserve(data.size() * 2);
  char digits[8];
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char16_t k = key.empty() ? u'\0' : key[i % key.size()];
    const unsigned c = static_cast<char16_t>(data[i] ^ k);
    // Two digits are the least, not a fixed width: 0x0003 gives "03" but 0x0439 gives "439".
    std::snprintf(digits, sizeof digits, "%02x", c);
    out += digits;
  }
  return out;
}

std::string Encrypt::EncryptName(std::string_view key, std::string_view data) {
  return EncryptName(ToUtf16(key), ToUtf16(data));
}

std::u16string Encrypt::ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(text.substr(i), code);
    if (length == 0) {
      out += u'\uFFFD';
      // Only one byte is skipped, so decoding resumes at the very next one.
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += length;
  }
  return out;
}

Bytes Encrypt::Utf16LittleEndian(std::string_view text) {
  Bytes bytes;
  for (const char16_t c : ToUtf16(text)) {
    // Low byte first: "A" gives 41 00, so an ASCII key has twice as many bytes as letters.
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

}  // namespace orv
