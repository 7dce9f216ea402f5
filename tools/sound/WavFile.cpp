/*
 * Packs rendered samples into an in-memory WAV: a 44-byte header, then the samples in their
 * existing interleaved order. The Put helpers append low byte first whatever the machine's byte
 * order, so 44100 becomes 44 AC 00 00.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orv::sound {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(pcm.channels);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 36 and not 44.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * channels * 2u);
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float sample : pcm.samples) {
    // Clamping must come before the narrowing to 16 bits, or loud samples would wrap. Full scale
    // is ±32767, so −32768 never occurs.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  return out;
}

}  // namespace orv::sound
