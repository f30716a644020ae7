#pragma once

#include "engine/render/renderer.h"
#include "engine/text/label.h"

namespace engine {

/// A text among the sprites, such as the display of a machine. Its font size is in art units, like the
/// picture that it sits on: 100 is one local unit.
class WorldText : public Renderer, public Label {
 public:
  DECLARE_TYPE(WorldText, Renderer);

  std::optional<Rect> LocalBounds() const override;
  void Draw(DrawList& list) override;

  Color color;
  Vec2 size;  ///< A box around the position, in local units, to wrap and shrink into. Zero sets no limit.

 protected:
  Rect TextBox() const override;
};

}  // namespace engine
