/*
 * Chooses at the start of a drag whether this view or the handlers above it get the rest, and
 * keeps that choice in routeToParent until the drag ends.
 */
#include "library/ui/scroll_rect_extension.h"

namespace library {

DEFINE_TYPE(ScrollRectExtension) {}

void ScrollRectExtension::OnDragPrepare(const PointerEvent& event) {
  // The direction is not known yet, so both sides prepare.
  InvokeEventInParent(&IDragHandler::OnDragPrepare, event);
  Base::OnDragPrepare(event);
}

void ScrollRectExtension::OnDragStart(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.delta);
  // If only vertical scrolling is on, a delta of (5, -2) gives 5 > 2 and goes to the parents;
  // equal amounts stay here.
  routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
  routeToParent ? InvokeEventInParent(&IDragHandler::OnDragStart, event) : Base::OnDragStart(event);
}

void ScrollRectExtension::OnDragMove(const PointerEvent& event) {
  routeToParent ? InvokeEventInParent(&IDragHandler::OnDragMove, event) : Base::OnDragMove(event);
}

void ScrollRectExtension::OnDragEnd(const PointerEvent& event) {
  routeToParent ? InvokeEventInParent(&IDragHandler::OnDragEnd, event) : Base::OnDragEnd(event);
  routeToParent = false;
}

void ScrollRectExtension::InvokeEventInParent(void (IDragHandler::*notify)(const PointerEvent&),
                                              const PointerEvent& event) const {
  if (!Owner().Parent()) return;
  // Starting at the parent keeps this view from being sent its own event again.
  for (const auto& handler : Owner().Parent()->GetComponentsInParent<IDragHandler>()) {
    if (handler) (*handler.*notify)(event);
  }
}

}  // namespace library
