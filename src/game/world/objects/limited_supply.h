#pragma once

#include <vector>

#include "game/world/objects/custody.h"

namespace game {

/// Adds `thing` to what a machine or shelf has given out. One more than `limit` discards the oldest, wherever
/// it is.
inline void AddToSupply(std::vector<Handle<SceneObject>>& supply, Handle<SceneObject> thing, int limit) {
  supply.push_back(thing);
  if (std::ssize(supply) <= limit) return;
  const Handle<SceneObject> oldest = supply.front();
  supply.erase(supply.begin());
  Discard(oldest);
}

}  // namespace game
