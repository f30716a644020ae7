// Culling keeps what it knows of each renderer from frame to frame; these check that it never goes stale.

#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using Culling = tests::SceneTest;

/// Whether a view of `area` that sees `layers` would draw `renderer`, worked out from scratch.
bool AppearsAfresh(const Renderer& renderer, Rect area, LayerMask layers) {
  // A renderer without bounds counts as being in view everywhere, so its layer alone decides.
  const std::optional<Rect> bounds = renderer.WorldBounds();
  return layers.Contains(renderer.Owner().Layer()) && (!bounds || bounds->Overlaps(area));
}

/// Compares culling with a search from scratch through thin views across the whole scene, which tell apart
/// any two bounds whose edges lie half a unit apart.
void ExpectCullingMatchesSearch(std::string_view after) {
  std::vector<Rect> probes;
  // 89 positions, each probed by a column and a row 0.01 wide. Steps of 0.5 are exact in a float,
  // so the loop reaches 32. Edges outside this range are not told apart, so what the tests move
  // has to stay within it to be checked closely.
  for (float at = -12; at <= 32; at += 0.5f) {
    probes.push_back({at, -50, 0.01f, 100});
    probes.push_back({-50, at, 100, 0.01f});
  }
  // The tests put things on layers 0 and 3, and a view of one must not show what has moved to the
  // other.
  for (const LayerMask layers : {LayerMask::All(), LayerMask::Of(0), LayerMask::Of(3)}) {
    for (const Rect probe : probes) {
      std::vector<Renderer*> culled, searched;
      Renderer::FindIn(probe, layers, culled);
      for (Renderer* renderer : Renderer::All()) {
        const bool appears = AppearsAfresh(*renderer, probe, layers);
        // A failed ASSERT leaves this function but not the test that called it, which goes on to
        // its next change.
        ASSERT_EQ(renderer->AppearsIn(probe, layers), appears) << after << ": " << renderer->Name();
        if (appears) searched.push_back(renderer);
      }
      // The order of `FindIn` does not matter here, so both lists are sorted by address. A
      // renderer listed twice would still make them differ.
      std::ranges::sort(culled);
      std::ranges::sort(searched);
      ASSERT_EQ(culled, searched) << after << ", looking at " << probe.x << ", " << probe.y;
    }
  }
}

SpritePtr Picture(Vec2i pixels) {
  return Sprite::Of(std::make_shared<Texture>(pixels), Vec2(0));
}

TEST_F(Culling, HearsOfEveryWayThatARenderersBoundsOrLayerChange) {
  // The width grows from 1 to 4. With a speed of 0 it rests until the change called "an animation"
  // sets the speed to 1, and advancing by 0.5 then brings it to about 2.5.
  Resources::AddDocument("animation/grow", R"(
    states:
      Grow:
        length: 1
        tracks:
          .: {SpriteRenderer.size.x: {0: 1, 1: 4, linear: true}}
  )");
  const auto parent = Make("{position: [10, 0, 0]}");
  const auto other_parent = Make("{position: [-5, 5, 0]}");
  // A child, so that its bounds also change when the parent does and no call reaches the thing
  // itself.
  const auto thing = Make("SpriteRenderer: {}", parent);
  const auto renderer = thing->GetComponent<SpriteRenderer>();
  renderer->SetSprite(Picture({100, 100}));
  const auto grown = Make(
      "{position: [0, -4], SpriteRenderer: {sprite: white, size: [1, 1]}, Animator: {graph: grow, speed: "
      "0}}");
  // Destroyed late in the list of changes, after which `last` is moved, to catch a record left
  // with the wrong renderer.
  const auto neighbour = Make("{position: [3, 3], SpriteRenderer: {sprite: white}}");
  const auto last = Make("{position: [6, 6], SpriteRenderer: {sprite: white}}");
  const auto line =
      Make("LineRenderer: {points: [[0, 0], [1, 1]], width: 0.2}")->GetComponent<LineRenderer>();
  const auto mesh = Make("{position: [-3, 0], MeshRenderer: {size: [1, 1]}}")->GetComponent<MeshRenderer>();
  Make("{position: [20, 20], ParticleSystem: {rate: 20, speed: 3, lifetime: 2}}");
  // Applied in order, each on top of those before: the move on layer 3 needs the change of layer,
  // and being switched on needs the move while switched off. A new change therefore has to fit the
  // state at its place.
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"nothing", [] {}},
      {"a move",
       [&] {
         thing->SetLocalPosition({1, 2, 0});
       }},
      {"its parent's move",
       [&] {
         parent->SetPosition({12, 1, 0});
       }},
      {"its parent's growth",
       [&] {
         parent->SetLocalScale({2, 3, 1});
       }},
      {"its parent's turn",
       [&] {
         parent->SetLocalEuler({0, 0, 90});
       }},
      {"a new parent", [&] { thing->SetParent(other_parent, Keep::LocalPose); }},
      {"its new parent's move",
       [&] {
         other_parent->SetPosition({-8, 9, 0});
       }},
      {"another layer", [&] { thing->SetLayer(3); }},
      {"a move on that layer",
       [&] {
         thing->SetLocalPosition({4, 0, 0});
       }},
      {"its own layer again", [&] { thing->SetLayer(0); }},
      {"another sprite",
       [&] {
         renderer->SetSprite(Picture({300, 100}));
       }},
      {"no sprite", [&] { renderer->SetSprite(nullptr); }},
      {"a sprite again",
       [&] {
         renderer->SetSprite(Picture({100, 200}));
       }},
      {"a new size",
       [&] {
         renderer->SetSize({3, 1});
       }},
      {"a flip", [&] { renderer->SetFlipX(true); }},
      {"an upright flip", [&] { renderer->SetFlipY(true); }},
      {"an animation",
       [&] {
         grown->GetComponent<Animator>()->speed = 1;
         Advance(0.5f);
       }},
      {"a move while switched off",
       [&] {
         renderer->SetEnabled(false);
         thing->SetLocalPosition({-2, -2, 0});
       }},
      {"being switched on", [&] { renderer->SetEnabled(true); }},
      {"a move while inactive",
       [&] {
         thing->SetActive(false);
         thing->SetLocalPosition({0, 4, 0});
         renderer->SetSprite(Picture({500, 100}));
       }},
      {"being active again", [&] { thing->SetActive(true); }},
      {"the end of another renderer", [&] { DestroyImmediate(neighbour); }},
      {"a move of the one that took its place",
       [&] {
         last->SetPosition({9, -7, 0});
       }},
      {"a line's new point",
       [&] {
         line->SetPoint(2, {-6, 8, 0});
       }},
      {"a line's new width", [&] { line->width = 3; }},
      {"a mesh's new shape",
       [&] {
         mesh->mesh.vertices = {{Vec3(0, 0, 0)}, {Vec3(6, 0, 0)}, {Vec3(0, 6, 0)}};
       }},
      {"particles flying", [] { Advance(1); }},
  };
  for (const auto& [change, make] : kChanges) {
    // Looking before the change as well lets culling bring its records up to date, so that the
    // change has something to make stale.
    ExpectCullingMatchesSearch(std::string("before ") + change);
    make();
    ExpectCullingMatchesSearch(std::string("after ") + change);
  }
}

TEST_F(Culling, FindsWhatASearchFindsWhileThingsMove) {
  Random::Seed(7);
  std::vector<Handle<SceneObject>> things;
  things.reserve(36);
  for (int i = 0; i < 12; ++i) things.push_back(Make("{SpriteRenderer: {sprite: white}}"));
  // Two children for each of the first twelve, so what happens to a parent must reach them.
  for (int i = 0; i < 24; ++i) things.push_back(Make("{SpriteRenderer: {sprite: white}}", things[i % 12]));
  const auto some_thing = [&] { return things[Random::Range(0, static_cast<int>(things.size()))]; };
  const auto somewhere = [] { return Vec3(Random::Range(-8.f, 8.f), Random::Range(-8.f, 8.f), 0); };
  for (int round = 0; round < 60; ++round) {
    // `some_thing` picks anew at each call, so changes to several things pile up between two
    // checks, unlike above.
    for (int i = 0; i < 6; ++i) some_thing()->SetLocalPosition(somewhere());
    some_thing()->SetLocalEuler({0, 0, Random::Range(0.f, 360.f)});
    some_thing()->SetLocalScale(Vec3(Random::Range(0.5f, 2.f)));
    // Layer 0 or 3, the ones looked at, as the upper bound is left out for whole numbers.
    some_thing()->SetLayer(Random::Range(0, 2) * 3);
    some_thing()->SetActive(Random::Range(0, 4) != 0);
    some_thing()->GetComponent<SpriteRenderer>()->SetSize(Vec2(Random::Range(0.f, 3.f)));
    Step();
    ExpectCullingMatchesSearch(fmt::format("round {}", round));
  }
}

}  // namespace
}  // namespace engine
