#pragma once

#include "engine/scene/component.h"

namespace playtest {

/// Every scene and template, as in "scenes/Game" and "templates/things/apple".
std::vector<std::string> ObjectSources();

/// Builds one of those, asleep. A scene's top-level objects are the children of the result. Throws a
/// `ContentError`.
engine::SceneObject& BuildAsleep(std::string_view source);

inline bool IsScene(std::string_view source) {
  return source.starts_with("scenes/");
}

}  // namespace playtest
