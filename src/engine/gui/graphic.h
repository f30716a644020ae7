#pragma once

#include "engine/gui/widget.h"

namespace engine {

class DrawList;

/// Base of what a canvas draws in an object's rectangle.
class Graphic : public Widget {
 public:
  DECLARE_TYPE(Graphic, Widget);

  /// Draws it with its shadows, in the object's own space.
  void Draw(DrawList& list, float opacity);
  bool Catches(Vec2 local) const override { return raycast_target && GetRect().Contains(local); }

  Color color;
  Color tint;                  ///< A second factor, which a button sets while it is pressed.
  bool raycast_target = true;  ///< It catches touches, even where it is transparent.

 protected:
  virtual void Paint(DrawList& list, Color shade) = 0;
  virtual void PaintShadow(DrawList& list, Color shade) { Paint(list, shade); }
};

/// Repeats the graphic of its object behind it, shifted and in one colour.
class DropShadow : public Component {
 public:
  DECLARE_TYPE(DropShadow, Component);

  Color color{0, 0, 0, 0.25f};
  Vec2 offset{0, -6};
};

}  // namespace engine
