#pragma once

#include "engine/gui/layout_group.h"

namespace engine {

/// Puts its children in cells of one size, line by line.
class GridLayoutGroup : public LayoutGroup {
 public:
  DECLARE_TYPE(GridLayoutGroup, LayoutGroup);

  enum class StartCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  /// Only sizes the children; they are placed in the vertical pass, when the group's own height is known.
  void OnArrangeHorizontal() override;
  void OnArrangeVertical() override;

  Vec2 cell_size{100};
  Vec2 spacing;
  StartCorner start_corner = StartCorner::UpperLeft;
  StartAxis start_axis = StartAxis::Horizontal;  ///< The direction of a line.
  Constraint constraint = Constraint::Flexible;
  int constraint_count = 2;

 protected:
  LayoutSizes Measure(Axis axis) const override;
  /// How many cells long a line of `filled` children counts as when it is aligned, in a grid whose lines have
  /// `full`.
  virtual int AlignedLineLength(int /*filled*/, int full) const { return full; }

 private:
  int ChildCount() const { return static_cast<int>(LaidOutChildren().size()); }
  /// The most columns and rows that the constraint or the room allows.
  Vec2i Capacity() const;
  float SpanOf(Axis axis, int cells) const;
};

}  // namespace engine
