#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <atomic>

#include "platform/core/Log.h"

namespace orv {

namespace {
std::atomic<std::uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, int frequency, int channels,
                     float duration)
    : name_(std::move(name)),
      bytes_(std::move(bytes)),
      frequency_(frequency),
      channels_(channels),
      duration_(duration),
      id_(nextClipId++) {}

AudioClipPtr AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes) {
  SDL_AudioSpec wav{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (bytes.empty() || !SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                       &wav, &samples, &length)) {
    Log::Warn() << "sound " << name << ": not a readable WAV: " << SDL_GetError();
    return nullptr;
  }
  SDL_FreeWAV(samples);
  const int frameBytes = (SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
  const float duration =
      frameBytes > 0 && wav.freq > 0 ? static_cast<float>(length) / frameBytes / wav.freq : 0;
  return std::make_shared<AudioClip>(std::move(name), std::move(bytes), wav.freq, wav.channels, duration);
}

}  // namespace orv
