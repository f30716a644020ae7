#pragma once

#include "engine/gui/layout.h"
#include "engine/gui/widget.h"
#include "engine/text/alignment.h"

namespace engine {

/// Base of the groups that place their active children, in sibling order. After changing a field from code,
/// call `Layout::MarkDirty`.
class LayoutGroup : public Widget, public ILayoutElement, public ILayoutGroup {
 public:
  DECLARE_TYPE(LayoutGroup, Widget);

  void OnMeasureHorizontal() final;
  void OnMeasureVertical() final;
  LayoutSizes Sizes(Axis axis) const final { return sizes_[axis]; }
  void OnChildrenChanged() override { MarkLayoutDirty(); }
  void OnFieldsChanged() override { MarkLayoutDirty(); }

  Insets padding;
  Alignment align = Alignment::TopLeft;

 protected:
  /// What the children need together, padding included.
  virtual LayoutSizes Measure(Axis axis) const = 0;

  /// The children that take part in the running rebuild.
  const std::vector<Handle<RectTransform>>& LaidOutChildren() const { return children_; }
  /// The width or height inside the padding.
  float InnerSize(Axis axis) const { return (GetRect().Size() - padding.Total())[axis]; }
  /// How far from the left or top edge content of this size begins: the padding and its share of the spare
  /// room.
  float StartOffset(Axis axis, float content_size) const;

 private:
  std::vector<Handle<RectTransform>> children_;
  LayoutSizes sizes_[2];
};

}  // namespace engine
