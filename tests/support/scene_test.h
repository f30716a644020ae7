#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "tests/support/log_capture.h"

namespace tests {

/// A test in a fresh, empty app. It fails on any logged error that it has not taken from `log`.
class SceneTest : public testing::Test {
 protected:
  void TearDown() override;

  /// Builds an object from YAML in the form of a template, and wakes it.
  static engine::Handle<engine::SceneObject> Make(std::string_view yaml,
                                                  engine::Handle<engine::SceneObject> parent = {});
  static void AddTemplate(std::string_view name, std::string_view yaml);
  static void AddScene(std::string_view name, std::string_view yaml);

  static void Step(int frames = 1);
  /// Runs the frames that make up `seconds`.
  static void Advance(float seconds);

  LogCapture log;
};

/// Matches a vector of any length to within `tolerance` on each axis.
MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
  return glm::all(glm::lessThanEqual(glm::abs(arg - expected), decltype(arg - expected)(tolerance)));
}

template <glm::length_t N>
auto IsNear(glm::vec<N, float> expected) {
  return IsNear(expected, 1e-4f);
}

}  // namespace tests

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  *out << engine::TextOf(std::tuple(v.x, v.y, N > 2 ? v[N > 2 ? 2 : 0] : 0));
}

}  // namespace glm
