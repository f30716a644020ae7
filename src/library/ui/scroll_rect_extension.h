#pragma once

#include "engine/gui/scroll_view.h"
#include "library/library.h"

namespace library {

/// A scroll view that hands a drag across its own direction to every drag handler above it, so that a list
/// inside a pager lets the pages be turned.
class ScrollRectExtension : public ScrollView {
 public:
  DECLARE_TYPE(ScrollRectExtension, ScrollView);

  void OnDragPrepare(const PointerEvent& event) override;
  void OnDragStart(const PointerEvent& event) override;
  void OnDragMove(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  void InvokeEventInParent(void (IDragHandler::*notify)(const PointerEvent&),
                           const PointerEvent& event) const;

  bool routeToParent = false;
};

}  // namespace library
