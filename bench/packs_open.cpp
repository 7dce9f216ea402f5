// Opening the six content packs the way start-up does (read each file, unscramble, open and check every
// entry, register), from a state where none is open. Files come from the page cache after the first round.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "battlefield/GRIVFlashScene.h"
#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "platform/content/ContentPacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "support/PackFixtures.h"
#include "support/TempFolder.h"

namespace {

void OpenAll(benchmark::State& state) {
  for (auto _ : state) {
    orv::GRIVFlashScene::Reset();
    orv::Engine engine;
    {
      orv::Engine::BuildScope scope(engine);
      engine.CreateObject("FlashScene").AddComponent<orv::GRIVFlashScene>().copyFromPackage = false;
    }
    engine.Frame(1.0f / 60);  // the component starts and opens the packs
    if (!orv::GRIVFlashScene::PacksOpen()) {
      state.SkipWithError("the packs did not open");
      break;
    }
  }
  std::size_t entries = 0;
  for (const auto& name : orv::ContentPacks::PackNames())
    entries += orv::ContentPacks::Find(name)->entryCount();
  state.counters["entries"] = static_cast<double>(entries);
}

// 420 campaign and 17 picture-map records of full size (every layer has tiles).
void BM_OpenSixPacksWith437Records(benchmark::State& state) {
  orv::test::TempFolder appData;
  orv::test::WriteFixturePacks(appData / "StreamingAssets", {.classicMaps = 420, .niceMaps = 17});
  orv::AppFolders::SetAppDataOverride(appData.path());
  OpenAll(state);
  orv::AppFolders::SetAppDataOverride({});
}
BENCHMARK(BM_OpenSixPacksWith437Records)->Unit(benchmark::kMillisecond);

// The packs this build made (art, sounds, fonts and whatever records the content build holds).
void BM_OpenTheBuildsPacks(benchmark::State& state) {
  orv::AppFolders::SetAppDataOverride(orv::AppFolders::AppData().parent_path());
  OpenAll(state);
  orv::AppFolders::SetAppDataOverride({});
}
BENCHMARK(BM_OpenTheBuildsPacks)->Unit(benchmark::kMillisecond);

// The unscrambling loop alone, over 16 MiB in memory with the packs' file key (larger than every pack).
void BM_UnscrambleSixteenMegabytes(benchmark::State& state) {
  orv::Encrypt::Initialize(orv::ContentKeys::FileKey(), "");
  orv::Bytes data(std::size_t{16} << 20);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 131);
  for (auto _ : state) {
    orv::Encrypt::DecryptBytes(data);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_UnscrambleSixteenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orv::Log::SetConsoleLevel(orv::Log::Level::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  orv::GRIVFlashScene::Reset();
  return 0;
}
