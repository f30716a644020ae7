#pragma once

#include "engine/gui/layout.h"
#include "engine/gui/widget.h"

namespace engine {

class Text;

/// Mirrors its object's rectangle from side to side while the reading runs right to left, as a marker that
/// leads a line should: the reading of `text`, or without one the app's. With `children`, everything within
/// is mirrored as well, and the rows, columns and grids within it lay out from the right, as a card of a
/// right-to-left reader should; an object within that has a `FollowTextDirection` of its own answers to that
/// one alone. With `flip`, its picture is turned round too, as an arrow that points back. It is authored for
/// left to right.
class FollowTextDirection : public Widget, public ILayoutSelfController {
 public:
  DECLARE_TYPE(FollowTextDirection, Widget);

  /// Whether the app's language reads right to left. Every `FollowTextDirection` follows a change at once.
  static bool AppRightToLeft();
  static void SetAppRightToLeft(bool right_to_left);

  void OnArrangeHorizontal() override;
  void OnArrangeVertical() override {}
  bool ArrangesWithin() const override { return children; }
  void OnActivated() override;
  void OnDeactivated() override;

  Handle<Text> text;
  bool children = false;
  bool flip = false;

 private:
  bool RightToLeft() const;
  void Flip(bool flipped);
};

}  // namespace engine
