#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Builds the object that `description` describes, backstage and asleep; `Stagehand::Finish` completes it.
/// `on_shaped` sees it when all its parts exist and no field has been read. Throws a `ContentError`, leaving
/// nothing behind.
SceneObject& ReadObject(const Node& description, std::string name,
                        const std::function<void(SceneObject&)>& on_shaped = {});

/// Builds a described object, awake, under `parent` or at the top of the newest active scene.
Handle<SceneObject> CreateObject(const Node& description, Handle<SceneObject> parent = {});

}  // namespace engine
