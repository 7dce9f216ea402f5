// Any text as a stored list value (Base64 of a binary-serialized list), and any bytes as the list itself:
// nothing may crash, read past a buffer or ask for unbounded memory; what reads writes and reads back the
// same, and every Base64 text that decodes is the encoding of what it decodes to.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/codec/Base64.h"
#include "platform/codec/Nrbf.h"

namespace {

void ReadLists(std::span<const std::uint8_t> bytes) {
  if (const auto ints = orv::Nrbf::ReadIntList(bytes)) {
    if (orv::Nrbf::ReadIntList(orv::Nrbf::WriteIntList(*ints)) != ints) std::abort();
  }
  if (const auto texts = orv::Nrbf::ReadStringList(bytes)) {
    if (orv::Nrbf::ReadStringList(orv::Nrbf::WriteStringList(*texts)) != texts) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto decoded = orv::Base64::Decode(text)) {
    if (orv::Base64::Encode(*decoded) != text) std::abort();
    ReadLists(*decoded);
  }
  ReadLists({data, size});
  return 0;
}
