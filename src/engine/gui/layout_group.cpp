/*
 * Gathers the children to lay out while measuring widths, and reuses that list for the heights and
 * for arranging.
 */
#include "engine/gui/layout_group.h"

#include "engine/gui/layout_element.h"

namespace engine {

DEFINE_TYPE(LayoutGroup) {
  FIELD(padding);
  FIELD(align);
}

void LayoutGroup::OnMeasureHorizontal() {
  children_.clear();
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const SceneObject& child = Owner().Child(i);
    const auto* element = FirstRunning<LayoutElement>(child);
    if (!child.IsActiveInHierarchy() || (element && element->ignore_layout)) continue;
    if (const auto rect = child.GetComponent<RectTransform>()) children_.push_back(rect);
  }
  sizes_[kHorizontal] = Measure(kHorizontal);
}

void LayoutGroup::OnMeasureVertical() {
  sizes_[kVertical] = Measure(kVertical);
}

float LayoutGroup::StartOffset(Axis axis, float content_size) const {
  const float margin = axis == kHorizontal ? padding.left : padding.top;
  // With 100 inside the padding, content of 60 and a factor of 0.5, the content begins 20 past the
  // margin.
  return margin + (InnerSize(axis) - content_size) * SpareRoomBefore(align)[axis];
}

}  // namespace engine
