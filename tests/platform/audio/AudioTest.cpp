/*
 * Checks sound on three levels: turning WAV bytes into clips, playing clips through the effect and
 * music players, and finding clips in content packs. The player tests run against a recording
 * backend: RunFor moves time on so that sounds can end, and records() gives the exact order of
 * calls that reached the backend. The mixer tests use MixerAudioBackend itself on SDL's dummy
 * driver. Valid sound data comes from Wav, so each expected duration follows from the seconds
 * asked for. The cache test works on packs shared by the whole process and clears them before and
 * after itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio/ClipCache.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/content/ContentPackWriter.h"
#include "platform/content/ContentPacks.h"
#include "support/PresentationTest.h"
#include "support/ScopedEnv.h"

namespace orv {
namespace {

// A WAV of silence: 16-bit PCM, 44100 Hz.
std::vector<std::uint8_t> Wav(float seconds, int channels) {
  // The cast cuts off a partial frame. 0.1 s of mono gives 4410 frames and so 8820 bytes of data.
  const auto frames = static_cast<std::uint32_t>(seconds * 44100);
  const std::uint32_t data = frames * 2 * channels;
  std::vector<std::uint8_t> out(44 + data, 0);
  // Writes the low n bytes of v, lowest first, as WAV requires: 44100 is 0xAC44 and goes out as 44
  // AC 00 00. Shifting keeps this independent of the machine's byte order.
  auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  std::memcpy(out.data(), "RIFF", 4);
  // The RIFF size leaves out the tag and the size field itself, hence 44 + data - 8.
  put(4, 36 + data, 4);
  std::memcpy(out.data() + 8, "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, channels, 2);
  put(24, 44100, 4);
  // Bytes per second, followed by bytes per frame: 176400 and 4 for stereo. Both have to agree
  // with the channel count and rate written above.
  put(28, 44100 * 2 * channels, 4);
  put(32, 2 * channels, 2);
  put(34, 16, 2);
  std::memcpy(out.data() + 36, "data", 4);
  put(40, data, 4);
  return out;
}

using Action = RecordingAudioBackend::Action;

// Clips of different lengths, so that one can end while another still sounds. gtest builds a new
// fixture for each test, so the clips are made afresh every time.
class AudioTest : public test::PresentationTest {
 protected:
  AudioClipPtr shot = AudioClip::FromWav("shot", Wav(0.5f, 1));
  AudioClipPtr boom = AudioClip::FromWav("boom", Wav(1.0f, 1));
  AudioClipPtr menu = AudioClip::FromWav("menu", Wav(2.0f, 2));
};

TEST_F(AudioTest, ClipsAreMeasuredAndGarbageIsRefused) {
  ASSERT_TRUE(shot && menu);
  EXPECT_NEAR(shot->duration(), 0.5f, 1e-4f);
  EXPECT_EQ(shot->channels(), 1);
  EXPECT_EQ(menu->channels(), 2);
  EXPECT_EQ(menu->frequency(), 44100);
  EXPECT_FALSE(AudioClip::FromWav("empty", {}));
  EXPECT_FALSE(AudioClip::FromWav("noise", {'R', 'I', 'F', 'F', 1, 2, 3}));
  auto cut = Wav(0.1f, 1);
  // Twenty bytes end right after the format chunk's size, before any of its fields.
  cut.resize(20);
  EXPECT_FALSE(AudioClip::FromWav("cut", cut));
  // Sample data shorter than the header claims: refused before the decoder asks for what it claims.
  for (const std::uint32_t claimed : {0xFFFFFFF0u, 8821u}) {
    auto longer = Wav(0.1f, 1);
    // 8821 is one byte more than the 8820 present. 0xFFFFFFF0 would wrap a 32-bit sum once the 44
    // header bytes are added to it.
    std::memcpy(longer.data() + 40, &claimed, 4);
    EXPECT_FALSE(AudioClip::FromWav("claims more", longer)) << claimed;
  }
  auto bigFormat = Wav(0.1f, 1);
  // Byte 19 is the top byte of the little-endian size at offset 16, so 16 becomes 0x7F000010.
  bigFormat[19] = 0x7F;  // the format chunk claims two gigabytes
  EXPECT_FALSE(AudioClip::FromWav("big format chunk", bigFormat));
}

TEST_F(AudioTest, EffectsOverlapAndAreStoppedPausedAndResumedTogether) {
  EffectPlayer& effects = audio->effects();
  effects.PlayOneShot(shot);
  RunFor(0.2f);
  // From here boom sounds until 1.2 s and the second shot until 0.7 s, while the first shot ends
  // at 0.5 s. The check at 0.6 s falls between the ends of the two shots.
  effects.PlayOneShot(boom);
  effects.PlayOneShot(shot, 0.5f);
  EXPECT_EQ(sound->soundingEffects(), (std::vector<std::string>{"shot", "boom", "shot"}));
  RunFor(0.4f);  // the first shot has ended
  EXPECT_EQ(sound->soundingEffects(), (std::vector<std::string>{"boom", "shot"}));
  effects.Pause();
  RunFor(5);
  EXPECT_TRUE(sound->effectsPaused());
  EXPECT_EQ(sound->soundingEffects().size(), 2u);  // held, not ended
  effects.UnPause();
  effects.Stop();
  EXPECT_TRUE(sound->soundingEffects().empty());
  effects.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(sound->effectVolume(), 0.25f);
  effects.PlayOneShot(nullptr);
  // Only calls are recorded: neither the first shot's natural end nor the null clip leaves an
  // entry.
  const std::vector<RecordingAudioBackend::Record> expected{
      {Action::PlayEffect, "shot", 1},   {Action::PlayEffect, "boom", 1}, {Action::PlayEffect, "shot", 0.5f},
      {Action::PauseEffects, "", 0},     {Action::ResumeEffects, "", 0},  {Action::StopEffects, "", 0},
      {Action::EffectVolume, "", 0.25f},
  };
  EXPECT_EQ(sound->records(), expected);
}

TEST_F(AudioTest, MusicPlaysOnePieceLoopingUntilStopped) {
  MusicPlayer& music = audio->music();
  music.SetClip(menu);
  EXPECT_FALSE(music.isPlaying());  // setting the piece does not start it
  music.Play();
  RunFor(5);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(sound->musicClip(), "menu");
  EXPECT_TRUE(sound->musicLoops());
  music.SetClip(boom);  // another piece stops the one playing
  EXPECT_FALSE(music.isPlaying());
  music.loop = false;
  music.Play();
  RunFor(1.1f);
  EXPECT_FALSE(music.isPlaying());  // a piece that does not loop ends
  music.Play();
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  // Setting menu while nothing played and boom running out after 1.0 s leave no stop record. The
  // two stops come from changing the piece and from Stop().
  const std::vector<RecordingAudioBackend::Record> expected{
      {Action::PlayMusic, "menu", 1}, {Action::StopMusic, "", 0}, {Action::PlayMusic, "boom", 1},
      {Action::PlayMusic, "boom", 1}, {Action::StopMusic, "", 0},
  };
  EXPECT_EQ(sound->records(), expected);
}

TEST(MixerAudioBackend, PlaysThroughTheDummyDriver) {
  MixerAudioBackend mixer(true);
  ASSERT_TRUE(mixer.open());
  const auto clip = AudioClip::FromWav("tone", Wav(0.3f, 1));
  const auto loop = AudioClip::FromWav("loop", Wav(1, 2));
  for (int i = 0; i < 40; ++i) mixer.PlayEffect(clip, 1);  // more than the first channels
  mixer.PauseEffects();
  mixer.ResumeEffects();
  mixer.SetEffectVolume(0.5f);
  mixer.StopEffects();
  mixer.PlayMusic(loop, true, 0.8f);
  EXPECT_TRUE(mixer.musicPlaying());
  mixer.StopMusic();
  EXPECT_FALSE(mixer.musicPlaying());
  mixer.Advance(0.1f);
}

// The device a windowed start opens beside the window: nothing waits for it until something is to sound.
TEST(MixerAudioBackend, ADeviceOpenedOnAWorkerPlaysOnceSomethingIsToSound) {
  // Declared before the mixer, so the driver is chosen before opening begins and this object
  // outlives the mixer.
  const test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  MixerAudioBackend mixer(MixerAudioBackend::BeginOpening());
  // These calls may arrive while the device is still opening, and they must not keep the later
  // music from playing.
  mixer.StopEffects();
  mixer.SetEffectVolume(0.5f);
  mixer.Advance(0.1f);
  mixer.PlayMusic(AudioClip::FromWav("loop", Wav(1, 2)), true, 0.8f);
  EXPECT_TRUE(mixer.musicPlaying());
  EXPECT_TRUE(mixer.open());
  mixer.PlayEffect(AudioClip::FromWav("tone", Wav(0.3f, 1)), 1);
}

// Adds a pack named "sounds" whose entry "sounds/shot.wav" lasts `seconds` (none when 0).
void AddSoundPack(float seconds) {
  ContentPackWriter writer("sounds");
  if (seconds > 0) writer.AddEntry("sounds/shot.wav", Wav(seconds, 1));
  writer.AddEntry("sounds/noise.wav", std::string_view("not a sound"));
  std::string error;
  ContentPacks::Add(*ContentPack::Open(writer.Finish(error)).pack);
}

TEST(ClipCache, KeepsEachClipUntilThePacksChange) {
  ContentPacks::Clear();
  EXPECT_EQ(ClipCache::Load("sounds/shot.wav"), nullptr);
  AddSoundPack(0.5f);
  // The failed lookup above must not be remembered, or the newly added pack would stay unheard.
  const AudioClipPtr shot = ClipCache::Load("sounds/shot.wav");  // not kept missing
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->duration(), 0.5f, 1e-4f);
  // Compares pointers, not contents: the second load has to return the very same clip.
  EXPECT_EQ(ClipCache::Load("sounds/shot.wav"), shot);
  EXPECT_EQ(ClipCache::Load("sounds/noise.wav"), nullptr);
  EXPECT_EQ(ClipCache::Load("sounds/none.wav"), nullptr);
  // The same entry in a pack opened again is read again.
  AddSoundPack(0.25f);
  const AudioClipPtr reopened = ClipCache::Load("sounds/shot.wav");
  ASSERT_TRUE(reopened);
  EXPECT_NEAR(reopened->duration(), 0.25f, 1e-4f);
  ContentPacks::Clear();
  EXPECT_EQ(ClipCache::Load("sounds/shot.wav"), nullptr);
}

}  // namespace
}  // namespace orv
