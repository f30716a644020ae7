#pragma once

#include "engine/gui/graphic.h"
#include "engine/gui/layout.h"
#include "engine/text/label.h"

namespace engine {

/// A text in a rectangle: wrapped to its width and, if need be, shrunk to fit. With no size it simply gathers
/// round the object's position. Unless it is made a `raycast_target`, only its links catch touches.
class Text : public Graphic, public Label, public ILayoutElement {
 public:
  DECLARE_TYPE(Text, Graphic);
  Text();

  /// With no wrapping.
  float PreferredWidth() const;
  /// At the rectangle's width, with no shrinking.
  float PreferredHeight() const;
  LayoutSizes Sizes(Axis axis) const override;

  /// The id of the link under a pixel of the screen.
  std::optional<std::string> LinkAt(Vec2 pixel) const;
  bool Catches(Vec2 local) const override;

  void OnFieldsChanged() override { MarkLayoutDirty(); }

 protected:
  void Paint(DrawList& list, Color shade) override { Block().Draw(list, shade); }
  void PaintShadow(DrawList& list, Color shade) override { Block().DrawSilhouette(list, shade); }
  Rect TextBox() const override { return GetRect(); }
  bool StartsAtRight() const override { return GetRectTransform().Mirrored(); }
  void OnTextChanged() override { MarkLayoutDirty(); }

 private:
  Vec2 Measure(TextBlock& trial, float width) const;

  mutable TextBlock unwrapped_, wrapped_;
};

}  // namespace engine
