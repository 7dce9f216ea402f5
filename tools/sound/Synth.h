#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SoundRecipe.h"

namespace orv::sound {

constexpr int kSampleRate = 44100;

// Rendered sound: samples in −1 … 1, interleaved when stereo.
struct Pcm {
  int channels = 1;
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Samples an effect or a loop should have.
std::size_t PlannedFrames(const Effect& effect);
std::size_t PlannedFrames(const Music& music);

// Mono, exactly PlannedFrames long, normalised to the effect's peak, with a few milliseconds of fade at both
// ends so it starts and stops without a click.
Pcm RenderEffect(const Effect& effect);
// Stereo, exactly PlannedFrames long; notes that ring past the end are folded onto the start, so the loop
// joins without a click. Normalised to the piece's peak.
Pcm RenderMusic(const Music& music);

// Frequency of a note name such as "A4", "C#5" or "Bb2"; throws std::invalid_argument for anything else.
double NoteFrequency(const std::string& note);

}  // namespace orv::sound
