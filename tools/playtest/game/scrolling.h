#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Swipes with a spare finger until the view is centred on `x`, or as near to that as the building allows.
void SwipeTo(Session& session, float x);

}  // namespace playtest
