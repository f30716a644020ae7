#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

struct Idler : Component {};

struct Mover : Component {
  void OnFrame() override { SetPosition(Position() + Vec3(Time::Delta(), 0, 0)); }
};

/// One frame of four floors with `range(0)` objects between them. Only one floor is active, and `range(1)` of
/// each floor's objects move.
void Frame(benchmark::State& state) {
  for (int floor = 0; floor < 4; ++floor) {
    const auto root = SceneObject::Create("Floor");
    for (int i = 0; i < state.range(0) / 4; ++i) {
      const auto thing = SceneObject::Create("Thing", root);
      thing->AddComponent<Idler>();
      if (i < state.range(1)) thing->AddComponent<Mover>();
    }
    root->SetActive(floor == 0);
  }
  Engine::Step();
  for ([[maybe_unused]] auto _ : state) Engine::Step();
  ResetAppWide();
}

BENCHMARK(Frame)->ArgNames({"objects", "moving"})->Args({400, 50})->Args({20000, 50})->Args({20000, 5000});

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
