#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace game {

/// The soft shadow under a thing's foot line, while the thing stands on the ground.
class RestingShadow : public Renderer {
 public:
  DECLARE_TYPE(RestingShadow, Renderer);

  float Depth() const override;
  std::optional<Rect> WorldBounds() const override;
  void Draw(DrawList& list) override;

  SpritePtr sprite;

 private:
  bool IsResting() const;
};

}  // namespace game
