// A whole match on campaign map index 0, played by the scripted player (--autoplay) on the headless clock
// (1/60 s frames) without drawing anything: the built packs, the real scene, the local ads and game services.
// One iteration is one match, seeds 1, 2, ... in turn. The matches share one sound device (SDL's dummy
// driver), opened once as a run of the game opens it: closing a device waits for its mixing thread, 50-70 ms,
// which is no part of playing a match. Reports simulated seconds per wall second over all matches, the same
// per second of the process's CPU time (steadier on a shared, loaded machine), the matches won, and the
// process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include "BuildFolder.h"
#include "PlayFolder.h"
#include "battlefield/GRIVLoadingGame.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "match/AutoPlayer.h"
#include "match/ScenePlay.h"
#include "platform/ads/LocalAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "profile/GRIVDataManager.h"

namespace {

using namespace orv;

constexpr float kFrame = 1.0f / 60.0f;
// A match that runs this long is stopped (it cannot happen with the spawner's twenty enemies).
constexpr long long kMaxFrames = 60LL * 60 * 20;

// Hands each match's sound system the one device.
class SharedBackend : public AudioBackend {
 public:
  explicit SharedBackend(AudioBackend& device) : device_(device) {}
  void PlayEffect(const AudioClipPtr& clip, float volume) override { device_.PlayEffect(clip, volume); }
  void StopEffects() override { device_.StopEffects(); }
  void PauseEffects() override { device_.PauseEffects(); }
  void ResumeEffects() override { device_.ResumeEffects(); }
  void SetEffectVolume(float volume) override { device_.SetEffectVolume(volume); }
  void PlayMusic(const AudioClipPtr& clip, bool loop, float volume) override {
    device_.PlayMusic(clip, loop, volume);
  }
  void StopMusic() override { device_.StopMusic(); }
  void SetMusicVolume(float volume) override { device_.SetMusicVolume(volume); }
  bool musicPlaying() const override { return device_.musicPlaying(); }
  void Advance(float seconds) override { device_.Advance(seconds); }

 private:
  AudioBackend& device_;
};

MatchReport PlayOneMatch(unsigned seed, AudioBackend& device) {
  Random::Seed(seed);
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
  GRIVDataManager::SetLevelFlag(0);
  GRIVDataManager::SetSeenVideoGetLife(false);
  GRIVLoadingGame::ResetRunState();
  Engine engine;
  GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers());
  auto& player = engine.AddSystem<AutoPlayer>();
  engine.AddSystem<InputSystem>();
  engine.AddSystem<AudioSystem>(std::make_unique<SharedBackend>(device));
  engine.AddSystem<LocalAds>(engine);
  engine.AddSystem<LocalGameServices>(engine);
  engine.scenes().Register(std::string(kScenePlayName), BuildScenePlay);
  engine.scenes().LoadScene(kScenePlayName);
  engine.Frame(0);
  for (long long frame = 0; frame < kMaxFrames && !engine.quitRequested(); ++frame) engine.Frame(kFrame);
  if (!player.over()) throw std::runtime_error("the match did not end");
  return player.report();
}

void BM_AutoplayMatch(benchmark::State& state) {
  const bench::PlayFolder folder(bench::BuildFolder());

  MixerAudioBackend device(true);
  double gameSeconds = 0;
  double wallSeconds = 0;
  double cpuSeconds = 0;
  int won = 0;
  int matches = 0;
  for (auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    const std::clock_t cpuBegun = std::clock();
    const MatchReport report = PlayOneMatch(static_cast<unsigned>(++matches), device);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    cpuSeconds += static_cast<double>(std::clock() - cpuBegun) / CLOCKS_PER_SEC;
    gameSeconds += report.gameSeconds;
    won += report.won ? 1 : 0;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["sim_seconds_per_wall_second"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["sim_seconds_per_cpu_second"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
  state.counters["game_seconds_per_match"] = matches > 0 ? gameSeconds / matches : 0;
  state.counters["matches_won"] = won;
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_AutoplayMatch)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return orv::bench::RunWithBuildFolder(argc, argv);
}
