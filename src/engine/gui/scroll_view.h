#pragma once

#include "engine/data/event.h"
#include "engine/gui/pointer_events.h"
#include "engine/gui/widget.h"

namespace engine {

/// Moves a content rectangle behind a window, by dragging, flicking and the wheel. The window is the
/// content's parent, and clips it. Content smaller than the window rests at its top left.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
 public:
  DECLARE_TYPE(ScrollView, Widget);

  RectTransform& Viewport() const;

  /// From 0 with the content's left or bottom edge in view to 1 with its right or top edge.
  Vec2 NormalizedPosition() const;
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  /// Also stops a glide.
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

  void OnDragPrepare(const PointerEvent& event) override;
  void OnDragStart(const PointerEvent& event) override;
  void OnDragMove(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  bool Catches(Vec2 local) const override { return GetRect().Contains(local); }

  void OnLoaded() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

  Handle<RectTransform> content;  ///< The first child, unless told otherwise.
  bool horizontal = false;
  bool vertical = true;
  float wheel_step = 120;  ///< GUI units to a notch.
  /// Shown while some of the content lies above the window, and below it: a shade or an arrow that says so.
  Handle<SceneObject> more_above, more_below;
  /// Gives the normalised position when the content has moved or the room to scroll in has changed.
  Event<Vec2> on_value_changed;

 private:
  /// In the viewport's space.
  Rect ContentBounds() const;
  /// How much of the content does not fit, and how much of that lies beyond the left and the top edge.
  Vec2 Range() const;
  Vec2 Scrolled() const;
  void ScrollTo(Vec2 scrolled);
  /// Moves the content as a finger would, y up.
  void Push(Vec2 distance);
  void ShowWhatLiesBeyond() const;

  std::optional<int> dragging_pointer_;
  Vec2 dragged_this_frame_;
  Vec2 velocity_;
  Vec2 announced_scrolled_, announced_range_;
};

}  // namespace engine
