#pragma once

#include "engine/gui/rect_transform.h"

namespace engine {

/// What something asks for along one axis. A negative value states no wish.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A component that has wishes about its object's size.
class ILayoutElement {
 public:
  /// The children have been measured by now, and before the vertical pass all widths are final.
  virtual void OnMeasureHorizontal() {}
  virtual void OnMeasureVertical() {}
  virtual LayoutSizes Sizes(Axis axis) const = 0;
  /// Among the elements of one object, a higher priority overrules a lower one.
  virtual int LayoutPriority() const { return 0; }

 protected:
  virtual ~ILayoutElement() = default;
};

/// A component that places rectangles once they are measured.
class ILayoutController {
 public:
  virtual void OnArrangeHorizontal() = 0;
  virtual void OnArrangeVertical() = 0;
  /// Whether it places rectangles anywhere within its object, so that a change there must rebuild it too.
  virtual bool ArrangesWithin() const { return false; }

 protected:
  virtual ~ILayoutController() = default;
};

/// A controller of its own object's rectangle. It runs ahead of that object's groups.
class ILayoutSelfController : public ILayoutController {};
/// A controller of its object's children.
class ILayoutGroup : public ILayoutController {};

/// A rebuild measures from the leaves up and then arranges from the root down: first all widths, then all
/// heights.
namespace Layout {

/// Has the layout that `object` takes part in, if any, rebuilt before the next picture is drawn.
void MarkDirty(SceneObject& object);
/// Rebuilds everything within `object` at once.
void RebuildNow(SceneObject& object);
/// Does the rebuilds that are due. Every frame does this at its layout stage.
void Flush();

/// The combined wishes of the object's elements, none negative. With no preference it asks for its minimum.
LayoutSizes SizesOf(const SceneObject& object, Axis axis);

}  // namespace Layout
}  // namespace engine
