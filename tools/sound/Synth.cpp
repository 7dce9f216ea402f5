/*
 * Renders recipes into float buffers by additive mixing. Both render functions size a buffer from
 * PlannedFrames, let AddVoice sum every voice or note into it, then correct the finished mix. The
 * corrections run in a fixed order: RemoveOffset first, Normalise last, so that the requested peak
 * holds for the final samples. Noise is seeded from counters that restart with each render, so the
 * same recipe gives the same noise again.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orv::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEdgeFade = 0.004;

// A small deterministic noise source (xorshift), the same on every machine.
class Noise {
 public:
  // Xorshift can't leave state zero, so a zero seed becomes 1.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state is never zero, so the result lies strictly between −1 and 1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

enum class Shape { Sine, Square, Triangle, Saw };

Shape ShapeOf(const std::string& wave) {
  return wave == "square"     ? Shape::Square
         : wave == "triangle" ? Shape::Triangle
         : wave == "saw"      ? Shape::Saw
                              : Shape::Sine;
}

// The phase counts whole cycles and may grow without limit; only its fraction picks the point in
// the waveform. The triangle starts a cycle at 1 and reaches −1 halfway.
double Wave(Shape shape, double phase, double duty) {
  const double p = phase - std::floor(phase);
  switch (shape) {
    case Shape::Square:
      return p < duty ? 1.0 : -1.0;
    case Shape::Triangle:
      return 4.0 * std::abs(p - 0.5) - 1.0;
    case Shape::Saw:
      return 2.0 * p - 1.0;
    case Shape::Sine:
      break;
  }
  return std::sin(kTwoPi * p);
}

// Adds one voice sounding for `seconds` (plus its release) at `offset` frames into `out` (one channel of a
// buffer with `stride` channels). `hold` true: full level until the end, then the release (notes); false:
// the decay curve runs over the whole length (effect tones).
void AddVoice(std::vector<float>& out, std::size_t stride, std::size_t channel, std::size_t offset,
              const Voice& voice, double seconds, double from, double to, double gain, bool hold,
              std::uint32_t seed) {
  const double total = seconds + (hold ? voice.release : 0.0);
  // A held note lasts longer than `seconds` by its release: 0.5 s with a release of 0.05 s gives
  // 24255 frames.
  const auto frames = static_cast<std::size_t>(total * kSampleRate);
  Noise noise(seed);
  double phase = 0;
  double low = 0;
  const bool isNoise = voice.wave == "noise";
  const bool isKick = voice.wave == "kick";
  const bool highPass = voice.filter == "high";
  const bool sweeps = from != to;
  const Shape shape = ShapeOf(voice.wave);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t at = (offset + i) * stride + channel;
    // The index only grows, so the first one past the end finishes the voice; tails that don't fit
    // are cut.
    if (at >= out.size()) break;
    const double t = static_cast<double>(i) / kSampleRate;
    const double along = std::min(t / seconds, 1.0);
    // The sweep moves by equal ratios: from 440 to 880 Hz it passes about 622 Hz halfway. A
    // constant pitch skips the division by `from`.
    double frequency = sweeps ? from * std::pow(to / from, along) : from;
    if (voice.vibrato > 0) frequency *= std::pow(2.0, voice.vibrato * std::sin(kTwoPi * 6.0 * t) / 12.0);
    double envelope = voice.attack > 0 ? std::min(t / voice.attack, 1.0) : 1.0;
    if (hold) {
      // Release multiplies the attack ramp, so a note shorter than its attack fades from the level
      // it had reached. The small floor keeps a zero release from dividing by zero.
      if (t > seconds) envelope *= std::max(0.0, 1.0 - (t - seconds) / std::max(voice.release, 1e-6));
    } else {
      envelope *= std::pow(std::max(0.0, 1.0 - along), voice.curve);
    }
    double sample = 0;
    if (isNoise) {
      const double white = noise.Next();
      // One-pole low pass whose coefficient follows the swept cutoff; 440 Hz gives k of about
      // 0.061. The high pass is what remains after subtracting the low part.
      const double k = 1.0 - std::exp(-kTwoPi * frequency / kSampleRate);
      low += k * (white - low);
      sample = highPass ? white - low : low * 2.0;
    } else if (isKick) {
      // A falling sine: the pitch drops quickly from `from` to `to` in the first 60 ms.
      const double drop = std::exp(-t / 0.03);
      phase += (to + (from - to) * drop) / kSampleRate;
      sample = std::sin(kTwoPi * phase);
    } else {
      // Phase is summed frame by frame instead of computed from t, so a changing frequency bends
      // the pitch without jumps in the wave.
      phase += frequency / kSampleRate;
      sample = Wave(shape, phase, voice.duty);
    }
    out[at] += static_cast<float>(sample * envelope * gain);
  }
}

// Uses one scale for the whole buffer, which keeps the stereo balance. Silence is left alone, as
// it has no peak to divide by.
void Normalise(std::vector<float>& samples, double peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  const float scale = static_cast<float>(peak / loudest);
  for (float& s : samples) s *= scale;
}

// Subtracts each channel's own mean, stepping through the interleaved samples.
void RemoveOffset(std::vector<float>& samples, int channels) {
  for (int c = 0; c < channels; ++c) {
    double sum = 0;
    for (std::size_t i = c; i < samples.size(); i += channels) sum += samples[i];
    const auto mean = static_cast<float>(sum / (static_cast<double>(samples.size()) / channels));
    for (std::size_t i = c; i < samples.size(); i += channels) samples[i] -= mean;
  }
}

}  // namespace

// Counts semitones from C, with A4 as note 69 at 440 Hz. Bb2 gives 11 − 1 + 12 · 3 = 46, about
// 116.5 Hz. One accidental at most and a single octave digit from 0 to 8 must end the name.
double NoteFrequency(const std::string& note) {
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw std::invalid_argument("bad note " + note);
  int semitone = kSemitones[note[0] - 'A'];
  std::size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') throw std::invalid_argument("bad note " + note);
  const int octave = note[i] - '0';
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::size_t PlannedFrames(const Effect& effect) {
  return static_cast<std::size_t>(std::llround(effect.length * kSampleRate));
}

// Eight bars at tempo 120 last 8 · 4 · 60 / 120 = 16 s, or 705600 frames.
std::size_t PlannedFrames(const Music& music) {
  return static_cast<std::size_t>(std::llround(music.bars * 4 * 60.0 / music.tempo * kSampleRate));
}

Pcm RenderEffect(const Effect& effect) {
  Pcm pcm;
  pcm.samples.assign(PlannedFrames(effect), 0.0f);
  std::uint32_t seed = 1;
  for (const Voice& voice : effect.voices) {
    const auto offset = static_cast<std::size_t>(voice.start * kSampleRate);
    // A new seed per voice keeps layered noise voices from being identical.
    AddVoice(pcm.samples, 1, 0, offset, voice, voice.length, voice.from, voice.to, voice.gain, false, seed++);
  }
  RemoveOffset(pcm.samples, 1);
  // The fade is 176 frames, or a quarter of a shorter effect, so the two ramps can't overlap. It
  // follows RemoveOffset because subtracting a mean afterwards would lift the silent ends off
  // zero.
  const std::size_t fade =
      std::min(pcm.samples.size() / 4, static_cast<std::size_t>(kEdgeFade * kSampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(fade);
    pcm.samples[i] *= f;
    pcm.samples[pcm.samples.size() - 1 - i] *= f;
  }
  Normalise(pcm.samples, effect.peak);
  return pcm;
}

Pcm RenderMusic(const Music& music) {
  const std::size_t frames = PlannedFrames(music);
  const double stepSeconds = 60.0 / music.tempo / 4.0;
  const int totalSteps = music.bars * 16;
  // Render with room for the longest release, then fold the overhang onto the start.
  double longestRelease = 0;
  for (const auto& [name, voice] : music.instruments)
    longestRelease = std::max(longestRelease, voice.release);
  // The 16 extra steps take up a last token that overruns the piece: with 3 steps per token, one
  // bar's last token starts at step 15 and ends at 18.
  const auto overhang = static_cast<std::size_t>((longestRelease + 16 * stepSeconds) * kSampleRate);
  std::vector<float> buffer((frames + overhang) * 2, 0.0f);
  std::uint32_t seed = 1;
  for (const Track& track : music.tracks) {
    const Voice& voice = music.instruments.at(track.instrument);
    // Equal-power panning: the squares of both gains add up to 1, so the centre gives about 0.707
    // on each side.
    const double left = std::cos((voice.pan + 1) * std::numbers::pi / 4);
    const double right = std::sin((voice.pan + 1) * std::numbers::pi / 4);
    const int tokens = static_cast<int>(track.tokens.size());
    // A track shorter than the piece repeats.
    for (int step = 0; step < totalSteps; step += track.stepsPerToken) {
      // The loop relies on a positive stepsPerToken and at least one token, since it advances and
      // divides by them.
      const std::string& token = track.tokens[(step / track.stepsPerToken) % tokens];
      // Holds were already counted into the note before them; a hold with no note before it stays
      // silent.
      if (token == "-" || token == ".") continue;
      int length = track.stepsPerToken;
      // Each following "-" lengthens the note, also across the track's repeat, but not past the
      // end of the piece. "C4 - ." at 2 steps per token gives 4 steps.
      for (int next = step + track.stepsPerToken; next < totalSteps; next += track.stepsPerToken) {
        if (track.tokens[(next / track.stepsPerToken) % tokens] != "-") break;
        length += track.stepsPerToken;
      }
      double frequency = voice.from;
      double target = voice.to;
      if (token != "x") {
        try {
          frequency = NoteFrequency(token);
        } catch (const std::invalid_argument&) {
          throw std::runtime_error("music " + music.name + ", track " + track.instrument + ": bad token \"" +
                                   token + "\"");
        }
        // A named note replaces both ends of the sweep, so only "x" hits keep the instrument's
        // pitch drop.
        target = frequency;
      }
      const auto offset = static_cast<std::size_t>(std::llround(step * stepSeconds * kSampleRate));
      // Kick and noise stop at the instrument's own length even when held longer; other waves fill
      // all their steps.
      const double seconds = voice.wave == "kick" || voice.wave == "noise"
                                 ? std::min(voice.length, length * stepSeconds)
                                 : length * stepSeconds;
      // Both channels share a seed, so a noise hit is the same signal left and right and pans as
      // one source. The seed then changes for the next hit.
      AddVoice(buffer, 2, 0, offset, voice, seconds, frequency, target, voice.gain * left, true, seed);
      AddVoice(buffer, 2, 1, offset, voice, seconds, frequency, target, voice.gain * right, true, seed);
      ++seed;
    }
  }
  Pcm pcm;
  pcm.channels = 2;
  pcm.samples.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(frames * 2));
  // The modulo wraps an overhang longer than the piece several times. The piece's sample count is
  // even, so left stays left. Offset and peak are corrected only afterwards, because folding
  // changes both.
  for (std::size_t i = frames * 2; i < buffer.size(); ++i)
    pcm.samples[(i - frames * 2) % (frames * 2)] += buffer[i];
  RemoveOffset(pcm.samples, 2);
  Normalise(pcm.samples, music.peak);
  return pcm;
}

}  // namespace orv::sound
