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

/// A new object of a template, awake under `parent`, built from its description unless the template is built
/// already, so that nothing of it sleeps on: for what is made once, as the app's services are. Empty if there
/// is no such template; throws a `ContentError` if it is faulty.
Handle<SceneObject> MakeOnce(std::string_view name, Handle<SceneObject> parent);

}  // namespace engine::Templates
