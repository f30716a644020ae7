#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// A service of the play world, which the game's root sets up in a fixed order.
class MainComponent : public Component {
 public:
  virtual void Init() {}
  virtual void LateInit() {}
};

}  // namespace game
