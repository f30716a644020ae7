#pragma once

#include <functional>

#include "engine/time/wait.h"
#include "library/library.h"

namespace library {

/// A wait that is asked every frame and arms itself anew, by calling `init`, each time that it is awaited.
Wait ReusableYieldInstruction(std::function<void()> init, std::function<bool()> keep_waiting);

// Unlike the engine's timed waits, these do not wait at all for a time of zero.
Wait WaitForSecondsRealtimeReusable(float seconds);
Wait WaitForSecondsUnscaled(float seconds);

}  // namespace library
