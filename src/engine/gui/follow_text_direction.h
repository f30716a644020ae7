#pragma once

#include "engine/gui/layout.h"
#include "engine/gui/widget.h"

namespace engine {

class Text;

/// Mirrors its object's rectangle from side to side while `text` runs right to left, as a marker that leads a
/// line should. It is authored for left to right.
class FollowTextDirection : public Widget, public ILayoutSelfController {
 public:
  DECLARE_TYPE(FollowTextDirection, Widget);

  void OnArrangeHorizontal() override;
  void OnArrangeVertical() override {}

  Handle<Text> text;

 private:
  void Mirror();

  bool mirrored_ = false;
};

}  // namespace engine
