#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

/// Strews sprites of the app's own art, each one unit across, over the camera's view.
void Strew(int64_t count, Rect view) {
  for (int64_t i = 0; i < count; ++i) {
    const auto thing = SceneObject::Create("Thing");
    thing->SetPosition(
        WithZ(view.Min() + view.Size() * Vec2(Random::Value(), Random::Value()), -Random::Value()));
    thing->AddComponent<SpriteRenderer>([](SpriteRenderer& renderer) {
      renderer.SetSprite(Random::Pick(AppWide<Atlas>().Sprites()));
      renderer.SetSize(Vec2(1));
    });
  }
}

void AddWall(Rect view) {
  const auto wall = SceneObject::Create("Wall")->AddComponent<SpriteRenderer>();
  wall->SetSprite(Sprite::Load(kWhiteSprite));
  wall->SetSize(view.Size());
}

/// One finished frame at 1280x720: a wall with `range(0)` sprites in front of it. `playtest bench` times the
/// real floors.
void Frame(benchmark::State& state) {
  const Window window({.size = {1280, 720}, .headless = true});
  Painter painter;
  Random::Seed(1);
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->SetPosition({0, 0, -10});
  AddWall(camera->WorldRect());
  Strew(state.range(0), camera->WorldRect());
  painter.DrawFrame();
  for ([[maybe_unused]] auto _ : state) {
    Engine::Step();
    painter.DrawFrame();
    glFinish();
  }
  state.counters["draw_calls"] = painter.DrawCalls();
  ResetAppWide();
}

BENCHMARK(Frame)->ArgName("sprites")->Arg(0)->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
