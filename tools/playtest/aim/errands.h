#pragma once

#include "tools/playtest/aim/throw.h"

// What a hand does around the tries at a place: it clears the place, opens what shuts it, and fetches things.
namespace playtest {

/// The floor that the building shows.
int FloorInView();

/// What the place holds, and the baby whose bed must be empty for it: all that `Open` and `Empty` move away.
std::vector<Handle<SceneObject>> Occupants(const SceneObject& place);

/// Opens the lid or door that shuts the place, as a child lifts a toilet's lid before sitting someone down,
/// and takes a baby out of its bed before putting a nappy on.
void Open(Session& session, SceneObject& place);

/// Carries away what holds the place, as a child clears a bed before putting someone else in it.
void Empty(Session& session, SceneObject& place);

/// Frees a thing by code and drops it beside `place`, as a grown-up hands over what is on another floor.
void BringOver(Session& session, SceneObject& thing, const SceneObject& place);

/// Grabs the first of `things` that a finger can get, carried beside the place if it was out of view, or else
/// the first loose one handed over. None if nothing can be got.
Handle<SceneObject> GrabOne(Session& session, SceneObject& place,
                            const std::vector<Handle<SceneObject>>& things, Throw& hand);

}  // namespace playtest
