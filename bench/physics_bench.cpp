/*
 * Times engine steps, and pairs of a pick and a ray cast, over a scene of box colliders. Both
 * benchmarks build that scene with BuildFloors before the timed loop and call ResetAppWide after
 * it, so neither job is in the measured time.
 */
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kColumns = 100;

/// Sways in and out of its neighbours.
struct Swayer : Component {
  // The offset is added to the present position rather than to a fixed home, so the path is a
  // running sum of steps.
  void OnFrame() override { SetPosition(Position() + Vec3(std::cos(Time::Now() * 5) * 0.2f, 0, 0)); }
};

/// Four floors with `things` boxes between them, in rows that each rest on a shelf. Only one floor is active.
void BuildFloors(int64_t things, int64_t moving) {
  for (int floor = 0; floor < 4; ++floor) {
    const auto root = SceneObject::Create("Floor");
    root->SetActive(floor == 0);
    for (int i = 0; i < things / 4; ++i) {
      const auto thing = SceneObject::Create("Thing", root);
      // Integer division keeps a row level: thing 250 stands at x 75 and y 6.
      thing->SetPosition({i % kColumns * 1.5f, i / kColumns * 3, 0});
      thing->AddComponent<BoxCollider>();
      // The count holds for each floor, not for the whole scene: with 400 things and 50 moving, 50
      // of each floor's 100 sway.
      if (i < moving) thing->AddComponent<Swayer>();
      if (i % kColumns == 0) {
        const auto shelf = SceneObject::Create("Shelf", root);
        shelf->SetPosition(thing->Position() + Vec3(kColumns * 0.75f, -1, 0));
        shelf->AddComponent<BoxCollider>()->SetSize({kColumns * 1.6f, 1});
      }
    }
  }
  // Keeps the first frame over the new objects out of the timings.
  Engine::Step();
}

void Frame(benchmark::State& state) {
  BuildFloors(state.range(0), state.range(1));
  for ([[maybe_unused]] auto _ : state) Engine::Step();
  ResetAppWide();
}

void PickAndRay(benchmark::State& state) {
  BuildFloors(state.range(0), 0);
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(Physics::Pick({30, 0}));
    benchmark::DoNotOptimize(Physics::Raycast({30, 1}, {0, -1}, 100));
  }
  ResetAppWide();
}

BENCHMARK(Frame)
    ->ArgNames({"objects", "moving"})
    ->Args({400, 50})
    ->Args({20000, 0})
    ->Args({20000, 50})
    ->Args({20000, 5000});
BENCHMARK(PickAndRay)->ArgName("objects")->Arg(400)->Arg(20000);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
