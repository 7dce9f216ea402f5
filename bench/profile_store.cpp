// Cost of the profile's local store: a cached read, a cached write, and a save of 100 changed values to the
// SQLite settings store (one transaction, synced to disk), in a fresh store in a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/IOManager.h"
#include "backend/WebConfig.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace {

using namespace orv;

// A fresh store and local store for one benchmark, removed afterwards.
class FreshStore {
 public:
  FreshStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvello-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    Settings::Use(SqliteSettingsStore::Open(folder_ / "settings.db"));
    IOManager::DestroyInstance();
    WebConfig::DestroyInstance();
  }
  ~FreshStore() {
    IOManager::DestroyInstance();
    Settings::Close();
    std::filesystem::remove_all(folder_);
  }
  IOManager& io() { return IOManager::Instance(); }

 private:
  std::filesystem::path folder_;
};

void BM_GetInt(benchmark::State& state) {
  FreshStore store;
  store.io().Set("KEY_GOLD_PLAYER", 500, true);
  for (auto _ : state) benchmark::DoNotOptimize(store.io().GetInt("KEY_GOLD_PLAYER", 0));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

void BM_Set(benchmark::State& state) {
  FreshStore store;
  int value = 0;
  for (auto _ : state) store.io().Set("KEY_SCORE_PLAYER_NOW", ++value, false);
}
BENCHMARK(BM_Set)->Unit(benchmark::kMicrosecond);

// 100 cached values changed since the last save, then SaveAll.
void BM_SaveAll100PendingKeys(benchmark::State& state) {
  FreshStore store;
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("KEY_BENCH_" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (const std::string& key : keys) store.io().Set(key, round, false);
    state.ResumeTiming();
    store.io().SaveAll();
  }
}
BENCHMARK(BM_SaveAll100PendingKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
