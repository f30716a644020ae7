#pragma once

#include "tools/playtest/place.h"

// What a hand does, with the session's current finger. Each plays the frames that it takes, and throws a
// `Failure` if it cannot be done.
namespace playtest {

/// Brings a place into view as a child would, while the session's finger is up or carries something. It gives
/// false if the place is none of its business. The gestures ask every row of this table.
using Scroller = bool (*)(Session&, const Place&);

/// On an object, that is where the object really is picked.
void PressOn(Session& session, const Place& place);
/// Moves the finger evenly until what it holds, or else the finger itself, is at `place`.
void GlideTo(Session& session, const Place& place, float seconds);
/// Glides, then rests and makes up for the way in which the held thing hangs from the finger.
void CarryTo(Session& session, const Place& place, float seconds);
void Lift(Session& session);

}  // namespace playtest
