/*
 * Gives tests short ways to build objects from YAML, register documents and run whole frames.
 */
#include "tests/support/scene_test.h"

#include "engine/data/resources.h"
#include "engine/data/yaml.h"
#include "engine/scene/object_reader.h"

namespace tests {

using namespace engine;

void SceneTest::TearDown() {
  // The app is shut down before the check, so errors logged during shutdown fail the test too.
  ResetAppWide();
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

Handle<SceneObject> SceneTest::Make(std::string_view yaml, Handle<SceneObject> parent) {
  return CreateObject(ParseYaml(yaml, "test.yaml"), parent);
}

void SceneTest::AddTemplate(std::string_view name, std::string_view yaml) {
  Resources::AddDocument(fmt::format("templates/{}", name), yaml);
}

void SceneTest::AddScene(std::string_view name, std::string_view yaml) {
  Resources::AddDocument(fmt::format("scenes/{}", name), yaml);
}

void SceneTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) Engine::Step();
}

void SceneTest::Advance(float seconds) {
  // Rounded, because a float quotient just under a whole number would otherwise lose a frame.
  Step(RoundToInt(seconds / static_cast<float>(Clocks::kFrameTime)));
}

}  // namespace tests
