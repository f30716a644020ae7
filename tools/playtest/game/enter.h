#pragma once

#include "game/world/camera/floor.h"
#include "tools/playtest/session.h"

namespace playtest {

/// Goes into the hospital, and waits until the floor can be played.
void Enter(Session& session, int floor, game::FloorSide side);

}  // namespace playtest
