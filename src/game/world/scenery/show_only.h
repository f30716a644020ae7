#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

/// Shows one of several pictures and hides the rest. An index out of range hides them all.
inline void ShowOnly(const std::vector<Handle<SpriteRenderer>>& pictures, int index) {
  for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetEnabled(i == index);
}

}  // namespace game
