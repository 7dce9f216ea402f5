// Per-frame cost of the engine core: objects with an Update each, and routines waiting on timers.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

using namespace orv;

struct Mover : Component {
  float phase = 0;
  void Update() override { phase += time().deltaTime; }
};

struct Waiter : Component {
  Routine Wait() {
    for (;;) co_await WaitForSeconds(1000);
  }
  void Start() override { StartRoutine(Wait()); }
};

// 1,000 objects with an Update and 1,000 routines waiting; the counter is the time per object per frame.
void BM_FrameWithObjectsAndRoutines(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < count; ++i) {
    GameObject& object = engine.CreateObject("Object");
    object.AddComponent<Mover>();
    object.AddComponent<Waiter>();
  }
  engine.Frame(1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.counters["per_object_frame"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Arg(1000);

// Objects without per-frame work (battlefield cells) must cost next to nothing per frame.
void BM_FrameWithIdleObjects(benchmark::State& state) {
  Engine engine;
  struct Idle : Component {};
  for (int i = 0; i < state.range(0); ++i) engine.CreateObject("Cell").AddComponent<Idle>();
  engine.Frame(1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
