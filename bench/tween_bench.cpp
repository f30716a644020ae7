/*
 * Times engine steps while many endless tweens run, and counts the allocations that those steps
 * make.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "engine/engine.h"
#include "library/tween/tween_manager.h"
#include "library/tween/tweeners.h"

namespace library {
namespace {

/// One whole frame in which `range(0)` managers each move an object to and fro.
void PlayingTweens(benchmark::State& state) {
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& object = *SceneObject::Create("Thing");
    // Durations run from 0.5 to 1.49 seconds, so that the tweens do not all turn back in the same
    // frame; number 250 takes 1.0.
    const auto move =
        TweenerFn::tweenLocalPosition(object, {}, {1, 1, 0}, Eases::quadInOut, 0.5f + i % 100 * 0.01f);
    managed(move, object, TweenManager::Loop::foreverYoYo())->play();
  }
  Engine::Step();
  const size_t before = allocations;
  for ([[maybe_unused]] auto _ : state) Engine::Step();
  // Taken before `counters` gains its entry, which may itself allocate.
  const size_t made = allocations - before;
  state.counters["allocations"] = made;
  ResetAppWide();
}

BENCHMARK(PlayingTweens)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace library

BENCHMARK_MAIN();
