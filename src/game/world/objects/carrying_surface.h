#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Ground on top of a thing that orders itself. What lands there would add that thing's depth to its own and
/// stand in front of the whole room; this keeps it just in front of the thing instead.
/// Its collider may reach above it, to catch what is let go there: that then sinks down onto it.
class CarryingSurface : public Component {
 public:
  DECLARE_TYPE(CarryingSurface, Component);

  void OnLateFrame() override;
};

}  // namespace game
