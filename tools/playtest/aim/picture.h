#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// The box around what a child sees of `thing`: its pictures and those of all that it carries, but not its
/// shadow. None if it shows nothing.
std::optional<Rect> PictureOf(const SceneObject& thing);

/// The box around what a child sees of a place: its own pictures, but neither what it holds or wears nor the
/// places and things that it is made of. A place that shows nothing of its own, such as one of a couch's two
/// seats, is where its collider is. A person's figure shows all of the person.
Rect PictureOfPlace(const SceneObject& place);

}  // namespace playtest
