#pragma once

#include <cstdint>
#include <vector>

#include "Synth.h"

namespace orv::sound {

// A RIFF WAVE file of 16-bit signed PCM at 44100 Hz; samples beyond −1 … 1 are limited to full scale.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace orv::sound
