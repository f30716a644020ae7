#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr int kColumns = 100;
constexpr float kSpacing = 2;

/// Sways about its place, never far enough to touch a neighbour.
struct Swayer : Component {
  void OnCreate() override { home = Position(); }
  void OnFrame() override { SetPosition(home + Vec3(std::sin(Time::Now() * 3) * 0.3f, 0, 0)); }
  Vec3 home;
};

/// One frame of four floors with `range(0)` things between them, each drawn and touchable as a prop is. Only
/// one floor is awake, and `range(1)` of each floor's things sway.
void Frame(benchmark::State& state) {
  for (int floor = 0; floor < 4; ++floor) {
    const auto root = SceneObject::Create("Floor");
    for (int i = 0; i < state.range(0) / 4; ++i) {
      const auto thing = SceneObject::Create("Thing", root);
      thing->SetPosition({i % kColumns * kSpacing, i / kColumns * kSpacing, 0});
      thing->AddComponent<SpriteRenderer>();
      thing->AddComponent<BoxCollider>();
      if (i < state.range(1)) thing->AddComponent<Swayer>();
    }
    root->SetActive(floor == 0);
  }
  Engine::Step();
  for ([[maybe_unused]] auto _ : state) Engine::Step();
  ResetAppWide();
}

BENCHMARK(Frame)
    ->ArgNames({"objects", "moving"})
    ->Args({400, 50})
    ->Args({20000, 50})
    ->Args({20000, 500})
    ->Args({20000, 5000});

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
