#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Whether `place` swallows what is let go over it: a waste bin, the recycling bin or the food machine.
bool IsBin(const SceneObject& place);

/// Whether the bin `bin` would take `thing`, if it were let go there.
bool Takes(const SceneObject& bin, const SceneObject& thing);

/// Where a thing's pivot must be let go for `bin` to take it, in the world.
Vec2 MouthOf(const SceneObject& bin);

}  // namespace playtest
