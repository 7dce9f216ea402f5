// Any bytes as a content pack, both as they come and unscrambled with the file key, as start-up opens them:
// nothing may crash or read past the buffer, and a pack that opens must answer for every entry it lists.
#include <cstdint>
#include <cstdlib>

#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "platform/content/ContentPack.h"
#include "platform/core/Log.h"

namespace {

void Open(std::span<const std::uint8_t> bytes) {
  const auto result = orv::ContentPack::Open(bytes);
  if (!result.pack) {
    if (result.error.empty()) std::abort();
    return;
  }
  for (const auto& entry : result.pack->EntryNames()) {
    if (!result.pack->ReadBytes(entry)) std::abort();
  }
  (void)result.pack->SceneNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (orv::Log::SetConsoleLevel(orv::Log::Level::Error),
                             orv::Encrypt::Initialize(orv::ContentKeys::FileKey(), ""), true);
  (void)ready;
  Open({data, size});
  orv::Bytes unscrambled(data, data + size);
  orv::Encrypt::DecryptBytes(unscrambled);
  Open(unscrambled);
  return 0;
}
