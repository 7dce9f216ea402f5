/*
 * Tests the sound recipes from text to finished WAV bytes. Book() loads the real recipes once for
 * the tests that need them, which render them to PCM and either measure the samples directly or
 * encode them and read them back through DecodeWav. Checked are the names and their order, length,
 * loudness, quiet ends, the loop seam, the balance of effects against music, and that rendering
 * repeats exactly. The remaining tests feed short faulty texts to the parser and note names to the
 * frequency function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "SoundRecipe.h"
#include "Synth.h"
#include "WavFile.h"

namespace orv::sound {
namespace {

// A strict reader of the WAV form the audio layer expects, written apart from the writer under test.
struct DecodedWav {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  // Channels are interleaved: in stereo, frame i holds samples 2i and 2i + 1.
  std::vector<std::int16_t> samples;
};

// Accepts only a 44-byte header followed by the samples: one 16-byte format chunk of type 1 (plain
// PCM), then one data chunk that reaches the end of the file. Returns nothing when a size or tag
// disagrees.
std::optional<DecodedWav> DecodeWav(const std::vector<std::uint8_t>& bytes) {
  // Both readers take little-endian values and check no bounds, so the size test below must come
  // before their first use.
  auto u32 = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
  };
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4)) {
    return std::nullopt;
  }
  if (u32(4) != bytes.size() - 8 || std::memcmp(bytes.data() + 12, "fmt ", 4) || u32(16) != 16 ||
      u16(20) != 1) {
    return std::nullopt;
  }
  DecodedWav wav{u16(22), static_cast<int>(u32(24)), u16(34), {}};
  // Byte rate and frame size must follow from the other fields at two bytes a sample: stereo at
  // 44100 gives 176400 bytes a second and 4 bytes a frame.
  if (u32(28) != static_cast<std::uint32_t>(wav.rate * wav.channels * 2) || u16(32) != wav.channels * 2) {
    return std::nullopt;
  }
  if (std::memcmp(bytes.data() + 36, "data", 4) || u32(40) != bytes.size() - 44) return std::nullopt;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
    wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
  return wav;
}

const SoundBook& Book() {
  // Loaded on first use and then shared; if loading throws, the next call tries again.
  static const SoundBook book = SoundBook::LoadFolder(std::string(ORVELLO_CONTENT_DIR) + "/sound");
  return book;
}

int Peak(const DecodedWav& wav) {
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SoundRecipes, CoverTheGamesEffectsAndMusic) {
  std::vector<std::string> effects;
  for (const Effect& effect : Book().effects) effects.push_back(effect.name);
  // In the order of the sound service's effect numbers.
  EXPECT_EQ(effects,
            (std::vector<std::string>{"button", "start_game", "game_over", "give_item", "fire_tank_3_4",
                                      "effect_tank_normal", "effect_tank_item", "effect_fire_bullet",
                                      "engine_noise_tank", "summarizing_point"}));
  std::vector<std::string> music;
  for (const Music& piece : Book().music) music.push_back(piece.name);
  EXPECT_EQ(music, (std::vector<std::string>{"menu", "battle_1", "battle_2"}));
}

TEST(SoundEffects, DecodeWithThePlannedLengthAndNoClipping) {
  for (const Effect& effect : Book().effects) {
    SCOPED_TRACE(effect.name);
    const std::optional<DecodedWav> wav = DecodeWav(EncodeWav(RenderEffect(effect)));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 44100);
    EXPECT_EQ(wav->bits, 16);
    // One channel, so samples equal frames: an effect of 0.1 seconds must have 4410.
    EXPECT_EQ(wav->samples.size(), static_cast<std::size_t>(std::llround(effect.length * 44100)));
    EXPECT_LT(Peak(*wav), 32000);  // headroom: nothing reaches full scale
    EXPECT_GT(Peak(*wav), 20000);  // and it is not silent or faint
    // Starts and ends at rest, so playing it does not click.
    EXPECT_LT(std::abs(wav->samples.front()), 200);
    EXPECT_LT(std::abs(wav->samples.back()), 200);
  }
}

TEST(SoundMusic, LoopsAreStereoOfThePlannedLengthAndJoinSmoothly) {
  for (const Music& piece : Book().music) {
    SCOPED_TRACE(piece.name);
    const std::optional<DecodedWav> wav = DecodeWav(EncodeWav(RenderMusic(piece)));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->rate, 44100);
    const std::size_t frames = wav->samples.size() / 2;
    // A bar has four beats of 60 / tempo seconds: 8 bars at tempo 120 last 16 seconds, or 705600
    // frames.
    EXPECT_EQ(frames, static_cast<std::size_t>(std::llround(piece.bars * 4 * 60.0 / piece.tempo * 44100)));
    EXPECT_LT(Peak(*wav), 32000);
    // The jump from the last frame back to the first is no bigger than the steps inside the piece.
    for (int channel = 0; channel < 2; ++channel) {
      std::vector<int> steps;
      for (std::size_t i = 1; i < frames; ++i) {
        steps.push_back(std::abs(wav->samples[i * 2 + channel] - wav->samples[(i - 1) * 2 + channel]));
      }
      std::sort(steps.begin(), steps.end());
      const int seam = std::abs(wav->samples[channel] - wav->samples[(frames - 1) * 2 + channel]);
      // The limit is the 99.9th percentile of the steps, not the largest one, so a few hard
      // attacks cannot excuse a rough seam. With 705599 steps the index is 704893, which leaves
      // the 705 biggest out.
      EXPECT_LE(seam, steps[steps.size() * 999 / 1000]) << "channel " << channel;
    }
  }
}

// Root mean square of a range of samples. The range must lie inside the vector and hold at least
// one sample, since the sum is divided by count. Summing in double keeps precision over the
// millions of samples a piece can have.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// Effects stay clear over the music: the loudest 50 ms of every effect is at least 6 dB above the music's
// average level, and its peak well above the music's peak.
TEST(SoundMusic, StaysWellBelowTheEffects) {
  double musicRms = 0;
  float musicPeak = 0;
  for (const Music& piece : Book().music) {
    const Pcm pcm = RenderMusic(piece);
    // Level and peak each keep the highest value over all pieces, so an effect has to stand out
    // from the loudest music.
    musicRms = std::max(musicRms, Rms(pcm.samples, 0, pcm.samples.size()));
    for (float s : pcm.samples) musicPeak = std::max(musicPeak, std::abs(s));
  }
  // 2205 samples, or 50 ms of a mono effect. The window moves by a quarter of its size, 551
  // samples, so a short burst is not missed by falling across two windows.
  const std::size_t window = 44100 / 20;
  for (const Effect& effect : Book().effects) {
    const Pcm pcm = RenderEffect(effect);
    double loudest = 0;
    for (std::size_t at = 0; at + window <= pcm.samples.size(); at += window / 4) {
      loudest = std::max(loudest, Rms(pcm.samples, at, window));
    }
    // An effect shorter than one window never enters the loop, so its whole length is measured
    // instead.
    if (pcm.samples.size() < window) loudest = Rms(pcm.samples, 0, pcm.samples.size());
    // 6 dB is a factor of about 2: music at a level of 0.1 asks for an effect window of about 0.2.
    EXPECT_GE(20 * std::log10(loudest / musicRms), 6.0) << effect.name;
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GE(peak, 1.6f * musicPeak) << effect.name;
  }
}

TEST(SoundSynthesis, IsDeterministic) {
  for (const Effect& effect : Book().effects) {
    // Rendering twice in one process reveals state left over from the first run or a random source
    // that is not restarted.
    EXPECT_EQ(EncodeWav(RenderEffect(effect)), EncodeWav(RenderEffect(effect))) << effect.name;
  }
  const Music& piece = Book().music.front();
  EXPECT_EQ(EncodeWav(RenderMusic(piece)), EncodeWav(RenderMusic(piece)));
}

TEST(SoundRecipes, ReportFaultyTextWithItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"effect a 0.1\n  tone wave=buzz\nend\n", "t.sound:2: unknown wave"},
      {"effect a 0.1\n  tone gain\nend\n", "t.sound:2: expected key=value"},
      {"effect a 0.1\nend\n", "t.sound:2: effect without tones"},
      {"effect a 0\n", "t.sound:1: length out of range"},
      {"music m\n  track lead C4\nend\n", "t.sound:2: no instrument"},
      {"music m\n  tempo 5\nend\n", "t.sound:2: tempo out of range"},
      {"effect a 0.1\n  tone wave=sine\n", "without \"end\""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // A new book for each case keeps what a failed parse stored from affecting the next one.
    SoundBook book;
    try {
      book.Parse(text, "t.sound");
      // FAIL leaves the whole test, so the cases after an accepted text are not run; a wrong
      // message only records a failure and goes on.
      FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(SoundSynthesis, NamesNotesByEqualTemperament) {
  EXPECT_DOUBLE_EQ(NoteFrequency("A4"), 440.0);
  EXPECT_NEAR(NoteFrequency("C4"), 261.626, 0.001);
  EXPECT_NEAR(NoteFrequency("F#3"), NoteFrequency("Gb3"), 1e-9);
  EXPECT_NEAR(NoteFrequency("A5"), 880.0, 1e-9);
  // Refused are a letter outside the scale, names without an octave, with or without a sharp or
  // flat, and an octave that is too high.
  for (const char* bad : {"H4", "A", "A#", "C9", "Cb"})
    EXPECT_THROW(NoteFrequency(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace orv::sound
