#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace engine {

/// Tells `InputFeed` of a finger, mouse or key event. `window_size` is in the units of mouse events, which on
/// a dense display are larger than pixels.
void FeedDeviceEvent(const SDL_Event& event, Vec2 window_size);

}  // namespace engine
