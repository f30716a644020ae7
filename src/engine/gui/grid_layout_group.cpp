/*
 * Measures and fills a grid of equal cells. `Capacity` finds the columns and rows, `SpanOf` turns
 * cell counts into lengths, and the vertical pass derives each child's cell from its index. A
 * flexible grid's height depends on its width, so the horizontal pass has to come first.
 */
#include "engine/gui/grid_layout_group.h"

namespace engine {
namespace {

/// Cells that fill the room exactly must not lose one to rounding.
constexpr float kSlack = 0.001f;

// Rounds up: 7 children at 3 per line give 6 / 3 + 1 = 3 lines. Zero needs its own case, as the
// formula would give 1.
int LinesFor(int children, int per_line) {
  return children == 0 ? 0 : (children - 1) / per_line + 1;
}

}  // namespace

DEFINE_TYPE(GridLayoutGroup) {
  FIELD(cell_size);
  FIELD(spacing);
  FIELD(start_corner);
  FIELD(start_axis);
  FIELD(constraint);
  FIELD(constraint_count);
}

Vec2i GridLayoutGroup::Capacity() const {
  // At least 1, since `LinesFor` divides by it.
  const int fixed = std::max(constraint_count, 1);
  const int other = std::max(LinesFor(ChildCount(), fixed), 1);
  if (constraint == Constraint::FixedColumnCount) return {fixed, other};
  if (constraint == Constraint::FixedRowCount) return {other, fixed};
  const auto fitting = [this](Axis axis) {
    const float pitch = cell_size[axis] + spacing[axis];
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 units with
    // cells of 100 and gaps of 10 hold 330 / 110 = 3.
    return std::max(FloorToInt(pitch > 0 ? (InnerSize(axis) + spacing[axis] + kSlack) / pitch : kInfinity),
                    1);
  };
  return {fitting(kHorizontal), fitting(kVertical)};
}

float GridLayoutGroup::SpanOf(Axis axis, int cells) const {
  return cells * cell_size[axis] + std::max(cells - 1, 0) * spacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
  const auto size_of = [&](int cells) { return padding.Total()[axis] + SpanOf(axis, cells); };
  if (axis == kHorizontal && constraint == Constraint::Flexible) {
    // The first size is a single column, the second a roughly square grid: 10 children ask for 4
    // columns.
    return {size_of(1), size_of(CeilToInt(std::sqrt(static_cast<float>(ChildCount()))))};
  }
  const bool wraps = constraint == Constraint::Flexible;
  const float size = size_of(wraps ? LinesFor(ChildCount(), Capacity().x) : Capacity()[axis]);
  return {size, size};
}

void GridLayoutGroup::OnArrangeHorizontal() {
  for (const auto& child : LaidOutChildren()) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(cell_size);
  }
}

void GridLayoutGroup::OnArrangeVertical() {
  const int count = ChildCount();
  const Axis along = start_axis == StartAxis::Horizontal ? kHorizontal : kVertical;
  const Axis across = along == kHorizontal ? kVertical : kHorizontal;
  const Vec2i capacity = Capacity();
  // With fewer children than fit, the line shrinks to them, so that alignment counts only cells in
  // use.
  const int line_length = Clamp(count, 1, capacity[along]);
  // Relies on the order of `StartCorner`: odd values are on the right, and the last two are at the
  // bottom.
  const bool mirrored[] = {static_cast<int>(start_corner) % 2 == 1, start_corner >= StartCorner::LowerLeft};

  for (int i = 0; i < count; ++i) {
    Vec2i cell, used;
    cell[along] = i % line_length;
    cell[across] = i / line_length;
    // Of 7 children in lines of 3, the last line is filled by 7 - 2 * 3 = 1.
    used[along] = AlignedLineLength(std::min(count - cell[across] * line_length, line_length), line_length);
    used[across] = std::min(LinesFor(count, line_length), capacity[across]);
    for (const Axis axis : {kHorizontal, kVertical}) {
      const int place = mirrored[axis] ? used[axis] - 1 - cell[axis] : cell[axis];
      const float inset = StartOffset(axis, SpanOf(axis, used[axis])) + (cell_size + spacing)[axis] * place;
      LaidOutChildren()[i]->PlaceFromEdge(axis, inset, cell_size[axis]);
    }
  }
}

}  // namespace engine
