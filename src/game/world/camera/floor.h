#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The end of a floor at which a child comes in.
enum class FloorSide { Left, Right };

/// Marks the root of one floor's content.
class Floor : public Component {
 public:
  DECLARE_TYPE(Floor, Component);

  /// Where Christmas gifts appear after the first ride here.
  std::vector<Handle<SceneObject>>& xmasGiftsPositions() { return _xmasGiftsPositions; }

 private:
  std::vector<Handle<SceneObject>> _xmasGiftsPositions;
};

}  // namespace game
