#pragma once

#include "engine/render/overlay.h"
#include "engine/scene/component.h"
#include "engine/text/text_block.h"
#include "game/game.h"

namespace game {

/// A development aid that writes the frame time in the screen's corner.
class ShowFPS : public Component, public Overlay {
 public:
  DECLARE_TYPE(ShowFPS, Component);

  void OnFrame() override;
  void DrawOverlay(DrawList& list) override;

 private:
  float m_DeltaTime = 0, m_MiliSec = 0, m_FPS = 0;
  TextBlock label_;
};

}  // namespace game
