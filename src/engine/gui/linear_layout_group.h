#pragma once

#include "engine/gui/layout_group.h"

namespace engine {

/// Base of the row and the column. A child gets the size that its text, picture, group or `LayoutElement`
/// asks for; one that asks for nothing keeps its own.
class LinearLayoutGroup : public LayoutGroup {
 public:
  DECLARE_TYPE(LinearLayoutGroup, LayoutGroup);

  void OnArrangeHorizontal() override { Arrange(kHorizontal); }
  void OnArrangeVertical() override { Arrange(kVertical); }

  float spacing = 0;
  bool stretch = false;  ///< Every child fills the width of the column, or the height of the row.

 protected:
  virtual Axis Direction() const = 0;
  LayoutSizes Measure(Axis axis) const override;

 private:
  LayoutSizes WishesOf(const RectTransform& child, Axis axis) const;
  void Arrange(Axis axis) const { axis == Direction() ? ArrangeAlong(axis) : ArrangeAcross(axis); }
  void ArrangeAlong(Axis axis) const;
  void ArrangeAcross(Axis axis) const;
};

/// Puts its children in a row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  DECLARE_TYPE(HorizontalLayoutGroup, LinearLayoutGroup);

 protected:
  Axis Direction() const override { return kHorizontal; }
};

/// Puts its children in a column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  DECLARE_TYPE(VerticalLayoutGroup, LinearLayoutGroup);

 protected:
  Axis Direction() const override { return kVertical; }
};

}  // namespace engine
