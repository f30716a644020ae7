#pragma once

#include "engine/render/line_renderer.h"
#include "game/game.h"

namespace game {

/// Hangs its object's line from there to an instrument. It loops down while the two are close, and
/// straightens as they part.
class SlackCord : public Component {
 public:
  DECLARE_TYPE(SlackCord, Component);

  void OnLateFrame() override;

 private:
  Handle<SceneObject> end_;
  float sag_ = 0.7f;  ///< How far it hangs down when its ends meet.
  Handle<LineRenderer> line_;
};

}  // namespace game
