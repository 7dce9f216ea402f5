// Any bytes as a PNG picture: nothing may crash, overflow or read past a buffer, and a picture that decodes
// encodes and decodes to the same pixels.
#include <cstdint>
#include <cstdlib>

#include "platform/codec/Png.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  const auto image = orv::Png::Decode({data, size});
  if (!image) return 0;
  if (!image->Consistent() || image->width * static_cast<std::int64_t>(image->height) > orv::Png::kMaxPixels)
    std::abort();
  const auto again = orv::Png::Decode(orv::Png::Encode(*image));
  if (!again || again->pixels != image->pixels) std::abort();
  return 0;
}
