#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace orv {

namespace {

std::atomic<std::uint64_t> nextClipId{1};

std::uint32_t ReadLittleEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

// Walks the chunks of a RIFF WAVE file up to its sample data: each must fit in the file. The decoder
// allocates what a chunk claims before it reads it, so a header that claims gigabytes is refused here.
// Returns why the file is refused, or empty.
std::string ChunksOutsideTheFile(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kRiffHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  if (bytes.size() < kRiffHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return "no RIFF WAVE header";
  for (std::size_t at = kRiffHeader; bytes.size() - at >= kChunkHeader;) {
    const std::uint64_t size = ReadLittleEndian32(bytes.data() + at + 4);
    const std::uint64_t room = bytes.size() - at - kChunkHeader;
    const bool data = std::memcmp(bytes.data() + at, "data", 4) == 0;
    if (size > room) {
      return std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) + " chunk claims " +
             std::to_string(size) + " bytes, the file holds " + std::to_string(room) + " after its header";
    }
    if (data) return {};
    at += kChunkHeader + size + (size & 1);  // chunks are padded to an even length
    if (at > bytes.size()) break;
  }
  return "no data chunk";
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, int frequency, int channels,
                     float duration)
    : name_(std::move(name)),
      bytes_(std::move(bytes)),
      frequency_(frequency),
      channels_(channels),
      duration_(duration),
      id_(nextClipId++) {}

AudioClipPtr AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes) {
  if (const std::string refused = ChunksOutsideTheFile(bytes); !refused.empty()) {
    Log::Warn() << "sound " << name << ": not a readable WAV: " << refused;
    return nullptr;
  }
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
