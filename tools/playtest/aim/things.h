#pragma once

#include "tools/playtest/session.h"

// The things that a place is tried with.
namespace playtest {

/// Things tried in turn, the nearest first, until one can be grabbed.
constexpr int kMostThings = 6;

/// Whether a holder holds `thing` now, or a trigger wears it.
bool IsHeld(const SceneObject& thing);

/// Whether `thing` lies about on its own, or is held or worn, rather than being a part of a prop, such as a
/// robot's mask on its hose.
bool IsLoose(const SceneObject& thing);

/// Whether a thing that a place took has gone out of a finger's reach for good: eaten, swallowed or stuck.
bool IsSpent(const Handle<SceneObject>& thing);

/// Up to `kMostThings` that a child could take for `place` and take out again, of the `inactive` ones too:
/// those on its floor first, then those that are not tied, those that lie free, and the nearest.
std::vector<Handle<SceneObject>> ThingsFor(const SceneObject& place, Inactive inactive);

}  // namespace playtest
