#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The end of a floor at which a child comes in.
enum class FloorSide { Left, Right };

/// Marks the root of one floor's content, and holds the floor's pictures while it is active, so that they are
/// loaded ahead of a ride and let go when the floor is left. A shared sprite that the floor shows is drawn
/// from the floor's own copy of it, where the bake made one.
class Floor : public Component {
 public:
  DECLARE_TYPE(Floor, Component);

  void OnActivated() override;
  void OnDeactivated() override { LetGoPictures(); }
  void OnDestroyed() override { LetGoPictures(); }

  /// Where Christmas gifts appear after the first ride here.
  std::vector<Handle<SceneObject>>& xmasGiftsPositions() { return _xmasGiftsPositions; }

 private:
  /// Has the floor's renderers draw their shared sprites from the floor's own copies, where there are any,
  /// and returns the groups to hold.
  std::vector<int> PlacePictures();
  void LetGoPictures();

  std::vector<Handle<SceneObject>> _xmasGiftsPositions;
  /// The atlas groups of the floor's sprites, once known.
  std::optional<std::vector<int>> picture_groups_;
  bool holding_ = false;
};

}  // namespace game
