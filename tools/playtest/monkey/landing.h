#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Where a thing let go now goes: to the place whose handler takes the release, if one does, or else down
/// onto the places that no finger can press, the areas that its collider touches and the ground below it.
std::vector<Handle<SceneObject>> WhereItGoes(const SceneObject& thing);

/// The place whose handler a release of `thing` now takes, of those that have put one on it: the nearest in
/// reach. None if no handler would run.
Handle<SceneObject> ReleaseTaker(const SceneObject& thing);

/// Whether `place` is a ground that `thing` can land on.
bool CanLandOn(const SceneObject& place, const SceneObject& thing);

/// A point just above the ground `ground`, `across` of the way along the part of its top that is on view.
Vec2 SpotOn(const SceneObject& ground, float across);

}  // namespace playtest
