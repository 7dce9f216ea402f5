#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orv {

class Font;
using FontPtr = std::shared_ptr<const Font>;

// A TrueType font held as its file's bytes; the text renderer opens it at the sizes it is drawn at.
class Font {
 public:
  // nullptr, with a log line, when the bytes are no TrueType font.
  static FontPtr FromBytes(std::string name, std::vector<std::uint8_t> bytes);
  static FontPtr FromFile(const std::filesystem::path& file);

  // The font texts use when they name none: the one set here, else DejaVu Sans from the system's fonts.
  static FontPtr Default();
  static FontPtr DefaultBold();
  static void SetDefaults(FontPtr regular, FontPtr bold);

  Font(std::string name, std::vector<std::uint8_t> bytes);
  const std::string& name() const { return name_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::uint64_t id_;
};

}  // namespace orv
