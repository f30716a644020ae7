/*
 * Turns anchors, pivot and size delta into a rectangle in the object's own space. A change to them
 * ends in `Refresh`, which moves the anchor point along with the object, recomputes the rectangle
 * and, if it differs, refreshes the children before announcing the size. The announcement marks
 * the layout dirty and notifies the object's components, whose answers may resize it again.
 */
#include "engine/gui/rect_transform.h"

#include "engine/gui/layout.h"

namespace engine {
namespace {

/// Listeners that keep resizing in answer to each other are cut short after this many rounds.
constexpr int kMostAnnouncements = 8;

}  // namespace

DEFINE_TYPE(RectTransform) {
  FIELD(anchor_);
  FIELD(margins_);
  FIELD(anchor_min_);
  FIELD(anchor_max_);
  FIELD(pivot_);
  FIELD(size_);
  FIELD(anchor_point_);  // Not for authors: a clone needs it to make sense of the position that it copies.
  FIELD(mirrored_);      // Nor this: a clone of a mirrored object must know that it is.
}

Rect RectTransform::ParentRect() const {
  const Handle<SceneObject> parent = Owner().Parent();
  const Handle<RectTransform> frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return frame ? frame->rect_ : Rect();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Owner().SetLocalPosition(WithZ(anchor_point_ + position, Owner().LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  size_ = delta;
  Refresh();
}

void RectTransform::SetSize(Axis axis, float size) {
  // In a parent 200 wide with anchors at 0 and 1, a size of 150 is stored as a delta of -50.
  size_[axis] = size - (ParentRect().Size() * (anchor_max_ - anchor_min_))[axis];
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetAnchoredPosition(min + (max - min) * Pivot());
  SetSizeDelta(max - min);
}

void RectTransform::PlaceFromEdge(Axis axis, float inset, float size) {
  // In a parent 300 wide, an inset of 20 with a size of 100 becomes 180 from the left.
  if (axis == kHorizontal && mirrored_) inset = ParentRect().width - inset - size;
  anchor_min_[axis] = anchor_max_[axis] = axis == kHorizontal ? 0 : 1;
  size_[axis] = size;
  Vec2 position = AnchoredPosition();
  // Y points up, so the vertical inset counts down from the top anchor: inset 10, size 40 and
  // pivot 0.5 put the pivot at -30.
  position[axis] = (axis == kHorizontal ? inset : -inset - size) + size * Pivot()[axis];
  // The anchor point is still the old one here; `Refresh` moves it and keeps the anchored
  // position.
  SetAnchoredPosition(position);
  Refresh();
}

void RectTransform::SetMirrored(bool mirrored) {
  if (mirrored_ == mirrored) return;
  mirrored_ = mirrored;
  const Vec2 position = AnchoredPosition();
  // Both ends flip and trade places, so that min stays below max: 0.2 to 0.5 becomes 0.5 to 0.8.
  anchor_min_.x = 1 - std::exchange(anchor_max_.x, 1 - anchor_min_.x);
  pivot_ = Vec2(1 - Pivot().x, Pivot().y);
  Refresh();
  SetAnchoredPosition({-position.x, position.y});
}

void RectTransform::AfterLoad() {
  // The preset goes first, because margins act only on axes that its anchors stretch. Emptying
  // each shorthand keeps it from being applied twice.
  if (const auto preset = std::exchange(anchor_, std::nullopt)) ApplyPreset(*preset);
  if (const auto margins = std::exchange(margins_, std::nullopt)) ApplyMargins(*margins);
}

void RectTransform::ApplyPreset(AnchorPreset preset) {
  static constexpr float kMin[] = {0, 0.5f, 1, 0}, kMax[] = {0, 0.5f, 1, 1};
  // Relies on the order of `AnchorPreset`, four to a row from the top, hence the `1 -` for y.
  // `StretchTop` is 3: column 3 and row 0 give anchors (0, 1) and (1, 1).
  const int column = static_cast<int>(preset) % 4, row = static_cast<int>(preset) / 4;
  anchor_min_ = {kMin[column], 1 - kMax[row]};
  anchor_max_ = {kMax[column], 1 - kMin[row]};
  if (!pivot_) pivot_ = (anchor_min_ + anchor_max_) / 2.f;
}

void RectTransform::ApplyMargins(const Insets& margins) {
  const Vec2 stretched = glm::notEqual(anchor_min_, anchor_max_);
  size_ -= margins.Total() * stretched;
  // With margins of 10 left and 30 right and a pivot of 0.5, the size shrinks by 40 and the
  // position moves by 10 - 20 = -10.
  SetAnchoredPosition(AnchoredPosition() +
                      (Vec2(margins.left, margins.bottom) - margins.Total() * Pivot()) * stretched);
}

void RectTransform::OnActivated() {
  Layout::MarkDirty(Owner());
}

void RectTransform::OnDeactivated() {
  Layout::MarkDirty(Owner());
}

void RectTransform::Refresh() {
  const Rect parent = ParentRect();
  const Vec2 span = parent.Size() * (anchor_max_ - anchor_min_);
  const Vec2 anchor_point = parent.Min() + parent.Size() * anchor_min_ + span * Pivot();
  if (anchor_point != anchor_point_) {
    const Vec2 anchored = AnchoredPosition();
    anchor_point_ = anchor_point;
    SetAnchoredPosition(anchored);
  }

  const Vec2 size = span + size_;
  const Rect rect{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
  // Compares the old rectangle with the new one; if they are equal, nothing changes for the
  // children and the descent ends here.
  if (std::exchange(rect_, rect) == rect) return;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    if (const auto child = Owner().Child(i).GetComponent<RectTransform>()) child->Refresh();
  }
  AnnounceSize();
}

void RectTransform::AnnounceSize() {
  // A listener that resizes the object comes back here and returns at once; the loop below then
  // sees the new size and announces it. A change of pivot alone alters the rectangle but not the
  // size, so it is not announced.
  if (std::exchange(announcing_, true)) return;
  for (int round = 0; round < kMostAnnouncements && announced_size_ != Size(); ++round) {
    announced_size_ = Size();
    Layout::MarkDirty(Owner());
    Owner().NotifyComponents([](Component& component) { component.OnRectSizeChanged(); });
  }
  announcing_ = false;
}

}  // namespace engine
