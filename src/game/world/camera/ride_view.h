#pragma once

#include <span>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

/// When a view that slides from `from` to `to` first shows `bounds`, as a share of the way: 0 for what it
/// shows from the start, and past 1, the more the farther it lies from `to`, for what it never shows.
float FirstSeen(Rect from, Rect to, Rect bounds);

/// Has the atlas load the sprites that `floors` draw in the order in which a ride of the view from `from` to
/// `to` brings them into view, and then those of what the ride does not show, nearest to `to` first.
void LoadInOrderSeen(std::span<SceneObject* const> floors, Rect from, Rect to);

}  // namespace game
