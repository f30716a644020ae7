#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// The objects on the screen that have a running collider, and for which `accepts` holds.
std::vector<Handle<SceneObject>> OnView(const std::function<bool(const SceneObject&)>& accepts);

/// The objects on the floor in view, on the screen or beyond its edges, that have a running collider, and for
/// which `accepts` holds.
std::vector<Handle<SceneObject>> OnThisFloor(const std::function<bool(const SceneObject&)>& accepts);

/// Those on the screen that have a `T`.
template <class T>
std::vector<Handle<SceneObject>> OnViewWith() {
  return OnView([](const SceneObject& object) { return !!object.GetComponent<T>(); });
}

}  // namespace playtest
