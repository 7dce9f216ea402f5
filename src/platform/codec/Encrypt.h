#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Files.h"

namespace orv {

// The scrambler of the content packs and of their file names. Class-level: the start-up scene initialises it
// with the file key once, the packer does the same with the same key.
class Encrypt {
 public:
  // Keeps the UTF-16 little-endian bytes of both keys (the second is not used by any operation here).
  static void Initialize(std::string_view keyLarge, std::string_view keyFast);
  static const Bytes& KeyDecryptFile() { return keyDecryptFile_; }
  static const Bytes& KeyDecryptMiniFile() { return keyDecryptMiniFile_; }

  // The whole file, unscrambled with the file key; nullopt if it cannot be read. Scrambling is its own
  // inverse, so the same call scrambles.
  static std::optional<Bytes> DecryptFile(const std::filesystem::path& inputFile);
  // The same in place, on bytes in memory, with the file key or with a given key.
  static void DecryptBytes(std::span<std::uint8_t> data);
  static void DecryptBytes(std::span<std::uint8_t> data, std::span<const std::uint8_t> key);

  // Each 16-bit character of `data` XOR the key's character at the same position (the key repeating), written
  // as lower-case hexadecimal of at least two digits. UTF-8 text is taken as its UTF-16 code units.
  static std::string EncryptName(std::u16string_view key, std::u16string_view data);
  static std::string EncryptName(std::string_view key, std::string_view data);

 private:
  static Bytes Utf16LittleEndian(std::string_view text);

  static inline Bytes keyDecryptFile_;
  static inline Bytes keyDecryptMiniFile_;
};

}  // namespace orv
