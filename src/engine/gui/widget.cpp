/*
 * Gives components their rectangle, pixel conversion and layout renewal.
 */
#include "engine/gui/widget.h"

#include "engine/gui/canvas.h"
#include "engine/gui/layout.h"

namespace engine {

DEFINE_TYPE(Widget) {}

RectTransform& Widget::GetRectTransform() const {
  // Looked up on first use and kept, so callers need not wait for `OnLoaded`.
  if (!rect_transform_) rect_transform_ = Owner().GetOrAddComponent<RectTransform>();
  return *rect_transform_;
}

Vec2 Widget::ScreenToLocal(Vec2 pixel) const {
  const Handle<Canvas> canvas = GetComponentInParent<Canvas>(Inactive::Include);
  // With no canvas above, the pixel counts as a world position.
  return Owner().InverseTransformPoint(canvas ? canvas->ScreenToWorld(pixel) : Vec3(pixel, 0));
}

void Widget::MarkLayoutDirty() const {
  Layout::MarkDirty(Owner());
}

}  // namespace engine
