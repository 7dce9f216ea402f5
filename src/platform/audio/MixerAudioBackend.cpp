/*
 * Plays sound through SDL_mixer: effects as cached chunks on up to 64 channels, and one streamed
 * piece of music. The device is opened in the constructor, or by a worker that BeginOpening starts
 * and whose result the other constructor takes over. Public calls pass through Settle before they
 * touch the mixer; the first to find the worker finished adopts its result, falls back to the
 * dummy driver on failure and sets up the channels. Starting a sound waits for the device, while
 * calls that only change what is playing skip the mixer until it is ready.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace orv {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;

// The mixer takes whole numbers up to MIX_MAX_VOLUME, which is 128. Adding 0.5 rounds to the
// nearest: 0.7 gives 89.6 and so 90, not 89.
int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// Sample frames per buffer. Closing a device waits for its thread to sleep off the buffer it is on and then
// twice a buffer's time more (up to 70 ms at 1,024 frames), at the end of every headless run: the dummy
// driver, which nobody hears, mixes in buffers a quarter that size.
constexpr int kDeviceBufferFrames = 1024;
constexpr int kDummyBufferFrames = 256;

bool OpenMixer(int bufferFrames = kDeviceBufferFrames) {
  return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, bufferFrames) == 0;
}

bool OpenDevice(bool dummy) {
  if (dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (!OpenMixer(dummy ? kDummyBufferFrames : kDeviceBufferFrames)) {
    // SDL picks its driver when the subsystem starts, so a failed attempt must give it back before
    // the dummy driver can be tried.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

struct CachedChunk {
  // Weak, so that the cache does not keep a clip alive; its expiry marks the chunk for freeing.
  std::weak_ptr<const AudioClip> alive;
  Mix_Chunk* chunk = nullptr;
};

}  // namespace

struct MixerAudioBackend::Impl {
  bool open = false;
  std::optional<Opening> opening;
  int channels = kFirstChannels;
  float effectVolume = 1;
  bool paused = false;
  std::unordered_map<std::uint64_t, CachedChunk> chunks;
  std::vector<Mix_Chunk*> sounding;  // kept between frames to save allocating it
  Mix_Music* music = nullptr;
  AudioClipPtr musicClip;  // keeps the bytes the music stream reads from

  Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
    // Keyed by id rather than address: ids come from a counter, so a new clip at a freed clip's
    // address cannot get the old chunk.
    if (auto it = chunks.find(clip->id()); it != chunks.end()) return it->second.chunk;
    const auto bytes = clip->bytes();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
      Log::Warn() << "sound " << clip->name() << ": cannot load: " << Mix_GetError();
      return nullptr;
    }
    chunks.emplace(clip->id(), CachedChunk{clip, chunk});
    return chunk;
  }

  // Runs every frame: the channels are read only when some clip has gone, and then once for all of them (a
  // headless match starts sounds far faster than they end, so dead clips often still sound on many channels).
  void ForgetDeadChunks() {
    const bool anyDead = std::any_of(chunks.begin(), chunks.end(),
                                     [](const auto& entry) { return entry.second.alive.expired(); });
    if (!anyDead) return;
    // A chunk still sounding on a channel must not be freed under it.
    sounding.clear();
    for (int c = 0; c < channels; ++c) {
      // A paused channel counts as playing, so its chunk is kept too.
      if (Mix_Playing(c)) sounding.push_back(Mix_GetChunk(c));
    }
    std::erase_if(chunks, [this](auto& entry) {
      if (!entry.second.alive.expired()) return false;
      // Stays in the map and is looked at again on a later frame.
      if (std::find(sounding.begin(), sounding.end(), entry.second.chunk) != sounding.end()) return false;
      Mix_FreeChunk(entry.second.chunk);
      return true;
    });
  }

  // The music goes before the clip, because it reads from the clip's bytes.
  void FreeMusic() {
    if (music) {
      Mix_HaltMusic();
      Mix_FreeMusic(music);
    }
    music = nullptr;
    musicClip.reset();
  }
};

MixerAudioBackend::MixerAudioBackend(bool dummyDriver) : impl_(std::make_unique<Impl>()) {
  impl_->open = OpenDevice(dummyDriver);
  if (!impl_->open && !dummyDriver) FallBackToDummy(SDL_GetError());
  Finish();
}

// Starts the subsystem on the calling thread and leaves the device to a worker. The future gives
// an empty string on success, otherwise the error; if the subsystem fails, it is ready at once
// with that error.
MixerAudioBackend::Opening MixerAudioBackend::BeginOpening() {
  Opening opening;
  opening.subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!opening.subsystemStarted) {
    std::promise<std::string> failed;
    failed.set_value(SDL_GetError());
    opening.failure = failed.get_future();
    return opening;
  }
  // SDL's error text is kept per thread: the worker's is handed back.
  opening.failure =
      std::async(std::launch::async, [] { return OpenMixer() ? std::string() : SDL_GetError(); });
  return opening;
}

MixerAudioBackend::MixerAudioBackend(Opening opening) : impl_(std::make_unique<Impl>()) {
  impl_->opening = std::move(opening);
}

// Returns whether the mixer can be used. While the worker is busy, it returns false at once or,
// with wait set, blocks until the worker is done. A future can be read only once, so the opening
// is then cleared and later calls go straight to the result.
bool MixerAudioBackend::Settle(bool wait) const {
  if (impl_->opening) {
    auto& failure = impl_->opening->failure;
    if (!wait && failure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const std::string why = failure.get();
    const bool subsystemStarted = impl_->opening->subsystemStarted;
    impl_->opening.reset();
    impl_->open = why.empty();
    if (!impl_->open) {
      if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      FallBackToDummy(why);
    }
    Finish();
  }
  return impl_->open;
}

void MixerAudioBackend::FallBackToDummy(const std::string& why) const {
  Log::Warn() << "sound: no audio device (" << why << "), playing silently";
  impl_->open = OpenDevice(true);
}

void MixerAudioBackend::Finish() const {
  if (!impl_->open) {
    Log::Error() << "sound: cannot start the mixer: " << Mix_GetError();
    return;
  }
  Mix_AllocateChannels(impl_->channels);
  Mix_Volume(-1, MixVolume(impl_->effectVolume));
}

// Waits for a pending opening, so that a device the worker opens is also closed. Playback stops
// before chunks and music are freed, and both go before the mixer closes.
MixerAudioBackend::~MixerAudioBackend() {
  if (!Settle(true)) return;
  Mix_HaltChannel(-1);
  impl_->FreeMusic();
  for (auto& [id, cached] : impl_->chunks) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::open() const {
  return Settle(true);
}

void MixerAudioBackend::PlayEffect(const AudioClipPtr& clip, float volume) {
  if (!clip || !Settle(true)) return;
  Mix_Chunk* chunk = impl_->ChunkOf(clip);
  if (!chunk) return;
  // -1 asks for any free channel. When none is left the pool doubles, from 16 to 32 to 64, and the
  // sound is tried once more; at 64 it is dropped.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 && impl_->channels < kMaxChannels) {
    impl_->channels = std::min(impl_->channels * 2, kMaxChannels);
    Mix_AllocateChannels(impl_->channels);
    channel = Mix_PlayChannel(-1, chunk, 0);
  }
  if (channel < 0) {
    Log::Debug() << "sound " << clip->name() << ": every channel is busy";
    return;
  }
  // Set on every play, because a channel keeps the volume of its last sound. A scale of 0.5 at an
  // effect volume of 0.5 gives 32 of 128.
  Mix_Volume(channel, MixVolume(volume * impl_->effectVolume));
}

void MixerAudioBackend::StopEffects() {
  if (Settle(false)) Mix_HaltChannel(-1);
}

void MixerAudioBackend::PauseEffects() {
  if (Settle(false)) Mix_Pause(-1);
}

void MixerAudioBackend::ResumeEffects() {
  if (Settle(false)) Mix_Resume(-1);
}

void MixerAudioBackend::SetEffectVolume(float volume) {
  // Stored before the mixer is asked, so that Finish can apply a volume set while the device is
  // still opening.
  impl_->effectVolume = volume;
  if (Settle(false)) Mix_Volume(-1, MixVolume(volume));
}

void MixerAudioBackend::PlayMusic(const AudioClipPtr& clip, bool loop, float volume) {
  if (!clip || !Settle(true)) return;
  // The same clip is played again without reloading. A failed load leaves musicClip empty, so the
  // next request tries again.
  if (impl_->musicClip != clip) {
    impl_->FreeMusic();
    const auto bytes = clip->bytes();
    impl_->music =
        Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), MUS_WAV, 1);
    if (!impl_->music) {
      Log::Warn() << "music " << clip->name() << ": cannot load: " << Mix_GetError();
      return;
    }
    impl_->musicClip = clip;
  }
  Mix_VolumeMusic(MixVolume(volume));
  // For music the number counts plays, so 1 plays it once and -1 repeats it without end; for
  // Mix_PlayChannel it counts extra repeats, hence the 0 there.
  if (Mix_PlayMusic(impl_->music, loop ? -1 : 1) != 0) {
    Log::Warn() << "music " << clip->name() << ": cannot play: " << Mix_GetError();
  }
}

void MixerAudioBackend::StopMusic() {
  if (Settle(false)) Mix_HaltMusic();
}

void MixerAudioBackend::SetMusicVolume(float volume) {
  if (Settle(false)) Mix_VolumeMusic(MixVolume(volume));
}

bool MixerAudioBackend::musicPlaying() const {
  return Settle(false) && Mix_PlayingMusic() != 0;
}

// The time itself is not needed; the call serves as the regular moment to free chunks.
void MixerAudioBackend::Advance(float) {
  if (Settle(false)) impl_->ForgetDeadChunks();
}

}  // namespace orv
