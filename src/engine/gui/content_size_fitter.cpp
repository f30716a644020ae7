/*
 * Sets the size along each chosen axis to the preferred one when that axis is arranged, and leaves
 * the other axis alone.
 */
#include "engine/gui/content_size_fitter.h"

namespace engine {

DEFINE_TYPE(ContentSizeFitter) {
  FIELD(horizontal);
  FIELD(vertical);
}

void ContentSizeFitter::OnArrangeHorizontal() {
  if (horizontal) Fit(kHorizontal);
}

void ContentSizeFitter::OnArrangeVertical() {
  if (vertical) Fit(kVertical);
}

void ContentSizeFitter::Fit(Axis axis) const {
  GetRectTransform().SetSize(axis, Layout::SizesOf(Owner(), axis).preferred);
}

}  // namespace engine
