#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// The objects on the screen that have a running collider, and for which `accepts` holds.
std::vector<Handle<SceneObject>> OnView(const std::function<bool(const SceneObject&)>& accepts);

/// Those of them that have a `T`.
template <class T>
std::vector<Handle<SceneObject>> OnViewWith() {
  return OnView([](const SceneObject& object) { return !!object.GetComponent<T>(); });
}

}  // namespace playtest
