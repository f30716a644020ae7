#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// What a name in a script may mean, oldest first. Each step of "Ward/Cup[2]" is looked for at any depth
/// below the one before it. Active objects hide inactive ones, and an object hides its namesakes inside it.
std::vector<Handle<SceneObject>> FindNamed(const Session& session, std::string_view name);

/// Throws a `Failure` unless the name means exactly one object.
SceneObject& TheOneNamed(const Session& session, std::string_view name);

}  // namespace playtest
