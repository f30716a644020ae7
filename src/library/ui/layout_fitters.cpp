/*
 * Holds layout components that size a rect from a picture's aspect ratio or from a child's layout
 * element. The picture fitter recomputes on activation, on a change of mode and on the frame after
 * FitLater. The passthrough finds a child element, forwards measuring and size queries to it, and
 * then gives it its preferred size.
 */
#include "library/ui/layout_fitters.h"

#include "engine/engine.h"

namespace library {

DEFINE_TYPE(PictureAspectFitter) {
  FIELD(m_AspectMode);
}
DEFINE_TYPE(AspectRatioFitterForImage) {}
DEFINE_TYPE(AspectRatioFitterForRawImage) {}

void PictureAspectFitter::SetAspectMode(AspectMode mode) {
  if (std::exchange(m_AspectMode, mode) != mode) UpdateRect();
}

LayoutSizes PictureAspectFitter::Sizes(Axis axis) const {
  const float size = GetRect().Size()[axis];
  return {size, size};
}

void PictureAspectFitter::OnActivated() {
  Base::OnActivated();
  // UpdateRect does nothing while inactive, so changes made in that time are caught up with here.
  UpdateRect();
}

void PictureAspectFitter::OnFrame() {
  if (std::exchange(m_DelayedSetDirty, false)) UpdateRect();
}

void PictureAspectFitter::FitLater() {
  // Several calls before the next frame lead to one delayed fit. Outside play mode the fit is also
  // done at once.
  m_DelayedSetDirty = true;
  if (!Engine::IsPlaying()) UpdateRect();
}

float PictureAspectFitter::Ratio() const {
  const SpritePtr picture = Picture();
  // A missing or empty picture counts as square, which also keeps the divisions by this ratio
  // valid.
  return picture && picture->size.x > 0 && picture->size.y > 0 ? picture->size.x / picture->size.y : 1;
}

void PictureAspectFitter::UpdateRect() {
  if (!IsActiveAndEnabled()) return;
  RectTransform& rect = GetRectTransform();
  switch (m_AspectMode) {
    case AspectMode::None:
      break;
    case AspectMode::WidthControlsHeight:
      return rect.SetSize(kVertical, rect.Size().x / Ratio());
    case AspectMode::HeightControlsWidth:
      return rect.SetSize(kHorizontal, rect.Size().y * Ratio());
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
      return FitToParent(Ratio());
  }
}

// Each change of size brings this back in, so it sets final values only.
void PictureAspectFitter::FitToParent(float ratio) const {
  RectTransform& rect = GetRectTransform();
  const Vec2 parent = rect.ParentRect().Size();
  // In a 400 by 300 parent, a ratio of 2 would need a width of 600 at full height. Fitting
  // therefore takes the width and gives 400 by 200, while enveloping takes the height and gives
  // 600 by 300.
  const bool takes_height = (m_AspectMode == AspectMode::FitInParent) == (ratio * parent.y < parent.x);
  const Vec2 size = takes_height ? Vec2(ratio * parent.y, parent.y) : Vec2(parent.x, parent.x / ratio);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({});
  // The anchors now span the parent, so the delta is the difference from its size: 0 by -100 in
  // the fitted case.
  rect.SetSizeDelta(size - parent);
}

DEFINE_TYPE(LayoutSizePassthrough) {}

Handle<ILayoutElement> LayoutSizePassthrough::layoutElement() const {
  // Searches direct children in order and keeps the first match; the search runs again only while
  // the handle is empty.
  for (int i = 0; !_layoutElement && i < Owner().ChildCount(); ++i) {
    _layoutElement = Owner().Child(i).GetComponent<ILayoutElement>();
  }
  return _layoutElement;
}

void LayoutSizePassthrough::OnMeasureHorizontal() {
  if (const auto element = layoutElement()) element->OnMeasureHorizontal();
}

void LayoutSizePassthrough::OnMeasureVertical() {
  if (const auto element = layoutElement()) element->OnMeasureVertical();
}

LayoutSizes LayoutSizePassthrough::Sizes(Axis axis) const {
  return layoutElement() ? layoutElement()->Sizes(axis) : LayoutSizes();
}

int LayoutSizePassthrough::LayoutPriority() const {
  return layoutElement() ? layoutElement()->LayoutPriority() : 0;
}

void LayoutSizePassthrough::Arrange(Axis axis) const {
  const auto child = layoutElement().As<Component>();
  const auto rect = child ? child->GetComponent<RectTransform>() : nullptr;
  const float preferred = Sizes(axis).preferred;
  // A negative preferred size leaves the child's rect as it is, while zero is applied.
  if (rect && preferred >= 0) rect->SetSize(axis, preferred);
}

DEFINE_TYPE(GridLayoutCentered) {}

}  // namespace library
