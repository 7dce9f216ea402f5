// Any bytes as a WAV sound: nothing may crash, read past a buffer or allocate more than the file could
// hold; a sound that loads has a sane format.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  const auto clip = orv::AudioClip::FromWav("fuzz", std::vector<std::uint8_t>(data, data + size));
  if (clip && (clip->channels() <= 0 || clip->frequency() <= 0 || !(clip->duration() >= 0))) std::abort();
  return 0;
}
