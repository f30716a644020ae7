#pragma once

#include "tools/playtest/monkey/dice.h"
#include "tools/playtest/monkey/reach.h"
#include "tools/playtest/session.h"

namespace playtest {

/// Takes a thing that a place on another floor wants over there by the elevator, as a child would: into the
/// cabin, up or down, and on to the place. It gives up when a step cannot be done, which in a world that the
/// paws have shuffled is no fault; an error that the app logs still fails.
void RunErrand(Session& session, Dice& dice, Reach& reach);

}  // namespace playtest
