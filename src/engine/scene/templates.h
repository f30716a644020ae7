#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// The objects of content/templates. Each is built once, sleeps for ever, and is there to be given to
/// `Instantiate`.
namespace engine::Templates {

/// Empty if there is no such template; throws a `ContentError` if it is faulty.
Handle<SceneObject> Find(std::string_view name);
/// Throws a `ContentError` if there is no such template.
SceneObject& Get(std::string_view name);

}  // namespace engine::Templates
