/*
 * Lays out children in a row or a column: sizes add up along the direction, and the largest counts
 * across it. `Measure` combines the children's wishes into the group's own, and `ArrangeAlong`
 * later shares out the real room by those totals, so both must ask `WishesOf` for the same
 * children.
 */
#include "engine/gui/linear_layout_group.h"

namespace engine {
namespace {

bool HasPreference(const SceneObject& object, Axis axis) {
  bool any = false;
  ForEachRunning<ILayoutElement>(object, [&](const ILayoutElement& element) {
    const LayoutSizes sizes = element.Sizes(axis);
    any |= sizes.min >= 0 || sizes.preferred >= 0 || sizes.flexible > 0;
  });
  return any;
}

}  // namespace

DEFINE_TYPE(LinearLayoutGroup) {
  FIELD(spacing);
  FIELD(stretch);
}
DEFINE_TYPE(HorizontalLayoutGroup) {}
DEFINE_TYPE(VerticalLayoutGroup) {}

LayoutSizes LinearLayoutGroup::WishesOf(const RectTransform& child, Axis axis) const {
  // A stretched child's own size is left out: it stems from the last stretch, and as a minimum it
  // would keep the child from shrinking again.
  const bool stretched = stretch && axis != Direction();
  if (stretched || HasPreference(child.Owner(), axis)) return Layout::SizesOf(child.Owner(), axis);
  const float own = std::max(child.Size()[axis], 0.f);
  return {own, own, 0};
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
  const bool along = axis == Direction();
  const auto join = [along](float total, float one) { return along ? total + one : std::max(total, one); };
  LayoutSizes total{0, 0, 0};
  for (const auto& child : LaidOutChildren()) {
    const LayoutSizes one = WishesOf(*child, axis);
    total = {join(total.min, one.min), join(total.preferred, one.preferred),
             join(total.flexible, one.flexible)};
  }
  // Three children have two gaps; without children the count stays at 0 instead of -1.
  const int gaps = along ? std::max(static_cast<int>(LaidOutChildren().size()) - 1, 0) : 0;
  const float fixed = padding.Total()[axis] + spacing * gaps;
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

// With too little room all children give way alike, down to their minimum; spare room goes to the flexible
// ones.
void LinearLayoutGroup::ArrangeAlong(Axis axis) const {
  const LayoutSizes total = Sizes(axis);
  const float room = GetRect().Size()[axis];
  // With a minimum of 100, a preference of 200 and room for 150, this is 0.5, and a child that
  // wants 40 to 80 gets 60.
  const float granted = InverseLerp(total.min, total.preferred, room);
  // Room for 260 with a preference of 200 and a total weight of 3 gives 20 per weight, so a child
  // of weight 2 gets 40 extra.
  const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, granted) + share * total.flexible;

  // The totals include the padding, which `StartOffset` adds itself.
  float inset = StartOffset(axis, used - padding.Total()[axis]);
  for (const auto& child : LaidOutChildren()) {
    const LayoutSizes wishes = WishesOf(*child, axis);
    const float size = Lerp(wishes.min, wishes.preferred, granted) + share * wishes.flexible;
    child->PlaceFromEdge(axis, inset, size);
    inset += size + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) const {
  for (const auto& child : LaidOutChildren()) {
    const LayoutSizes wishes = WishesOf(*child, axis);
    // With 100 inside the padding, a child that wants 30 to 60 gets 60, or 100 if stretched or
    // flexible. With only 20 it still gets 30 and sticks out.
    const float size =
        Clamp(InnerSize(axis), wishes.min, stretch || wishes.flexible > 0 ? kInfinity : wishes.preferred);
    child->PlaceFromEdge(axis, StartOffset(axis, size), size);
  }
}

}  // namespace engine
