#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orv {

// The binary object serialization (MS-NRBF) of the two generic lists the profile stores: a list of 32-bit
// integers and a list of strings.
//
// The writer produces what the format's reference serializer writes for a list grown by adding its items
// (capacity 0, then 4, doubling), followed by zero bytes up to the size of the memory buffer it wrote into
// (256 bytes, doubling). The reader accepts exactly these two shapes, from any assembly version, stops at the
// end record and ignores what follows; anything else (another record, truncated data, a length past the end,
// a size above the capacity, a reference to an unknown string, more than the reader's memory bound) yields
// nothing. It never reads past the
// buffer.
class Nrbf {
 public:
  static std::vector<std::uint8_t> WriteIntList(std::span<const std::int32_t> values);
  static std::vector<std::uint8_t> WriteStringList(std::span<const std::string> values);

  static std::optional<std::vector<std::int32_t>> ReadIntList(std::span<const std::uint8_t> bytes);
  // A null item inside the list's size reads as an empty text. A list whose texts would take more than
  // 16 MiB (one stored text may be referred to many times) is unreadable.
  static std::optional<std::vector<std::string>> ReadStringList(std::span<const std::uint8_t> bytes);
};

}  // namespace orv
