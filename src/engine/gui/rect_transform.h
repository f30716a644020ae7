#pragma once

#include "engine/gui/insets.h"
#include "engine/scene/component.h"

namespace engine {

/// Also the index of that direction in a `Vec2`.
enum Axis : int { kHorizontal, kVertical };

/// Authors' shorthand for a pair of anchors and the pivot that goes with them.
enum class AnchorPreset {
  // clang-format off
  TopLeft,     Top,            TopRight,     StretchTop,
  Left,        Center,         Right,        StretchHorizontal,
  BottomLeft,  Bottom,         BottomRight,  StretchBottom,
  StretchLeft, StretchVertical, StretchRight, Stretch,
  // clang-format on
};

/// Gives an object a rectangle that hangs on two anchors in its parent's rectangle. Anchors and pivot are
/// fractions from the lower left corner; the object's position is where the pivot lies. The anchored position
/// is that same position, counted from the anchors, and it is what an authored `position` means.
class RectTransform final : public Component {
 public:
  DECLARE_TYPE(RectTransform, Component);

  /// In the object's own space.
  const Rect& GetRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  /// Nothing when the parent has no rectangle.
  Rect ParentRect() const;

  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  Vec2 Pivot() const { return pivot_.value_or(Vec2(0.5f)); }
  // These keep the anchored position and the size delta, so the rectangle moves.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, anchor_max_); }
  void SetAnchorMax(Vec2 max) { SetAnchors(anchor_min_, max); }
  void SetPivot(Vec2 pivot);

  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchor_point_; }
  void SetAnchoredPosition(Vec2 position);

  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return size_; }
  void SetSizeDelta(Vec2 delta);
  /// Gives it this width or height, whatever the anchors.
  void SetSize(Axis axis, float size);

  /// The lower left corner, from the lower left anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - size_ * Pivot(); }
  /// The upper right corner, from the upper right anchor.
  Vec2 OffsetMax() const { return AnchoredPosition() + size_ * (1.f - Pivot()); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  /// Along one axis, anchors it to the parent's left or top edge and puts it `inset` from there. A mirrored
  /// one counts the inset from the right edge instead.
  void PlaceFromEdge(Axis axis, float inset, float size);

  /// Whether it stands mirrored from side to side, as a right-to-left reader expects what was authored for
  /// left to right.
  bool Mirrored() const { return mirrored_; }
  /// Swaps its anchors, pivot and position from side to side if that changes whether it is mirrored.
  void SetMirrored(bool mirrored);

  void AfterLoad();
  void OnLoaded() override { Refresh(); }
  void OnParentChanged() override { Refresh(); }
  void OnFieldsChanged() override { Refresh(); }
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void ApplyPreset(AnchorPreset preset);
  void ApplyMargins(const Insets& margins);
  /// Follows a change of the own fields or of the parent's rectangle.
  void Refresh();
  void AnnounceSize();

  // Shorthands, used up when they are read.
  std::optional<AnchorPreset> anchor_;
  std::optional<Insets> margins_;

  Vec2 anchor_min_{0.5f}, anchor_max_{0.5f};
  std::optional<Vec2> pivot_;
  Vec2 size_;
  Vec2 anchor_point_;  ///< The local position at which the anchored position is zero.
  bool mirrored_ = false;

  Rect rect_;
  Vec2 announced_size_;
  bool announcing_ = false;
};

}  // namespace engine
