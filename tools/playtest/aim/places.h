#pragma once

#include "tools/playtest/session.h"

// The places of the hospital that take what a child lets go over them, and what each takes.
namespace playtest {

/// Every holder, every character's trigger and every person's figure in the hospital's scene, active or not,
/// but none in the grown-ups' or the picking panel's GUI.
std::vector<Handle<SceneObject>> PlacesToAim();

/// The class of the component that makes `place` a place, without its namespace.
std::string KindOf(const SceneObject& place);

/// Whether `place` is a seat or bed for a person.
bool SeatsAPerson(const SceneObject& place);

/// Whether `place` would take `thing` if it were let go there: a holder its tag or name, a trigger a mount of
/// a kind that it wears, a figure what one of its person's triggers would wear without taking another off.
/// None takes what it is part of.
bool Accepts(const SceneObject& place, const SceneObject& thing);

/// Whether `place` holds or wears `thing` now; a figure, whether its person wears it anywhere.
bool HasTaken(const SceneObject& place, const SceneObject& thing);

/// What `place` holds, or else none. A trigger holds nothing that stops it taking more.
Handle<SceneObject> OccupantOf(const SceneObject& place);

/// The floor that the place or thing stands on, or `OrderedObject::kNoFloor`.
int FloorOf(const SceneObject& object);

}  // namespace playtest
