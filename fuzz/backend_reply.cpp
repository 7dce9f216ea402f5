// Any text as the backend's two replies: nothing may crash or read past a buffer, and a list that reads
// holds only what the text gave.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/JSONAppInfo.h"
#include "backend/JSONPromoteList.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)orv::JSONAppInfo::Parse(text);
  if (const auto list = orv::JSONPromoteList::Parse(text); list && list->Data) {
    for (const auto& item : list->Data->Items) {
      if (item.ImageData || item.GameName.size() > size || item.Description.size() > size) std::abort();
    }
  }
  return 0;
}
