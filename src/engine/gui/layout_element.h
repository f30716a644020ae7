#pragma once

#include "engine/gui/layout.h"
#include "engine/gui/widget.h"

namespace engine {

/// Authored wishes about size, which overrule those of the object's graphic or group. -1 leaves one as it is.
class LayoutElement : public Widget, public ILayoutElement {
 public:
  DECLARE_TYPE(LayoutElement, Widget);

  LayoutSizes Sizes(Axis axis) const override { return {min[axis], preferred[axis], flexible[axis]}; }
  int LayoutPriority() const override { return 1; }
  void OnFieldsChanged() override { MarkLayoutDirty(); }

  Vec2 min{-1}, preferred{-1}, flexible{-1};
  bool ignore_layout = false;  ///< The parent's group leaves this object alone.
};

}  // namespace engine
