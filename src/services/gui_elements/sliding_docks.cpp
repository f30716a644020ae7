/*
 * Moves docks between a hidden and a visible position and switches their touch handling around the
 * slide: off before a dock leaves, on when it has arrived. The button and physics docks call
 * SlideTo themselves. The image docks share SlidingImageDock::SetVisible and differ in Slide,
 * which works on local positions in one and on anchored positions in the other.
 */
#include "services/gui_elements/sliding_docks.h"

#include "engine/gui/gui_tween.h"
#include "engine/platform/screen.h"
#include "library/util/tween_adaptive.h"

namespace services {
namespace {

/// A later call takes over a slide under way.
void SlideTo(SceneObject& object, Vec3 target, float time, std::function<void()> on_arrival,
             float delay = 0) {
  TweenAdaptive& tween = TweenAdaptive::Begin(object).Delay(delay).DelayUpdateFrames(2);
  // The given time is scaled down: 4 becomes 4 * 0.05 = 0.2.
  tween.New<LocalPositionTA>().Set(target, time * 0.05f).SmoothOut(0.03f).SmoothIn(6);
  tween.FinishMethod(std::move(on_arrival)).Go();
}

}  // namespace

DEFINE_TYPE(GuiButtonBasedTweenDock) {
  FIELD(m_Transform);
  FIELD(m_Hidden);
  FIELD(m_Visible);
  FIELD(m_Time);
}

void GuiButtonBasedTweenDock::SetVisible(bool visible) {
  if (!visible) Base::SetVisible(false);
  SlideTo(*m_Transform, visible ? m_Visible : m_Hidden, m_Time, [self = Handle(this), visible] {
    // The qualified call switches just the button. An unqualified one would reach this override
    // again and start another slide on arrival.
    if (self) self->GuiButtonBaseDock::SetVisible(visible);
  });
}

DEFINE_TYPE(GuiPhysicsBasedTweenDock) {
  FIELD(m_Transform);
  FIELD(m_Hidden);
  FIELD(m_Visible);
  FIELD(m_Time);
  FIELD(m_Collider);
}

void GuiPhysicsBasedTweenDock::SetVisible(bool visible) {
  // Only the way in waits this long; hiding sets off without it.
  constexpr float kReturnDelay = 0.6f;
  if (!visible && m_Collider) m_Collider->SetEnabled(false);
  const auto finish = [self = Handle(this), visible] {
    if (self) self->OnFinish(visible);
  };
  SlideTo(*m_Transform, visible ? m_Visible : m_Hidden, m_Time, finish, visible ? kReturnDelay : 0);
}

// Hiding leaves nothing to do here, as the collider was switched off before the slide.
void GuiPhysicsBasedTweenDock::OnFinish(bool visible) {
  if (visible && m_Collider) m_Collider->SetEnabled(true);
}

DEFINE_TYPE(SlidingImageDock) {}

void SlidingImageDock::SetVisible(bool visible) {
  // The object has to be active to be seen sliding in. On the way out it is switched off in the
  // callback, or it would vanish before it had moved.
  visible ? SetObjectActive(true) : Base::SetVisible(false);
  Slide(visible, [self = Handle(this), visible] {
    if (!self) return;
    self->GuiImageBasedDock::SetVisible(visible);
    if (!visible) self->SetObjectActive(false);
  });
}

void SlidingImageDock::SetObjectActive(bool active) const {
  if (disable_if_hidden_ && object_to_disable_) object_to_disable_->SetActive(active);
}

DEFINE_TYPE(GuiImageBasedTweenDock) {
  FIELD(m_Transform);
  FIELD_AS(disable_if_hidden_, "m_DisableTransformIfHidden");
  FIELD_AS(object_to_disable_, "m_DisableTransform");
  FIELD(m_Hidden);
  FIELD(m_Visible);
  FIELD(m_Time);
}

void GuiImageBasedTweenDock::ResetToHidden() {
  // The jump gives the next slide in its full way to travel, wherever the dock was left.
  m_Transform->SetLocalPosition(currentHiddenPosition());
  Base::ResetToHidden();
}

void GuiImageBasedTweenDock::Slide(bool visible, std::function<void()> on_arrival) {
  SlideTo(*m_Transform, visible ? currentVisiblePosition() : currentHiddenPosition(), m_Time,
          std::move(on_arrival));
}

DEFINE_TYPE(GuiImageBasedTweenDockWithResize) {
  FIELD(_minMaxPopupScale);
  FIELD(_verticalMultiplier);
  FIELD(_transformToScale);
  FIELD(_minMaxAspectRatio);
}

void GuiImageBasedTweenDockWithResize::OnCreate() {
  const float aspect = Screen::Aspect();
  // The longer side over the shorter, whichever way the screen is held, so an aspect of 0.5 counts
  // as 2. In a range of 1 to 3 that lies at 0.5.
  const float length = _minMaxAspectRatio.InverseLerp(std::max(aspect, 1 / aspect));
  // At 0.5, a popup scale of 0.8 to 1 gives 0.9. Only a portrait screen applies the multiplier as
  // well: from a range of 1 to 1.2 it takes 1.1, which makes 0.99.
  const float scale = _minMaxPopupScale.Lerp(length) * (aspect < 1 ? _verticalMultiplier.Lerp(length) : 1);
  _transformToScale->Owner().SetLocalScale({scale, scale, 1});
}

DEFINE_TYPE(GuiImageBasedAnchoredPositionDock) {
  FIELD(_transform);
  FIELD_AS(disable_if_hidden_, "_disableTransformIfHidden");
  FIELD_AS(object_to_disable_, "_disableTransform");
  FIELD(_hidden);
  FIELD(_visible);
  FIELD(_duration);
}

// The way still to go to the visible position, from wherever the dock is now. Subtracting two
// transformed points cancels the parent's own position but keeps its scale, so 100 units under a
// parent scaled by 2 become 200. Without a parent the local distance is the answer.
Vec2 GuiImageBasedAnchoredPositionDock::ToShown() const {
  const SceneObject& slider = _transform->Owner();
  const Vec3 now = slider.LocalPosition();
  const Vec3 shown = now + Vec3(_visible - _transform->AnchoredPosition(), 0);
  const Handle<SceneObject> parent = slider.Parent();
  return parent ? Vec2(parent->TransformPoint(shown) - parent->TransformPoint(now)) : Vec2(shown - now);
}

void GuiImageBasedAnchoredPositionDock::ResetToHidden() {
  _transform->SetAnchoredPosition(_hidden);
  Base::ResetToHidden();
}

void GuiImageBasedAnchoredPositionDock::Slide(bool visible, std::function<void()> on_arrival) {
  // The duration is passed on as it is, without the factor that SlideTo applies.
  GuiTween::MoveAnchored(*_transform, visible ? _visible : _hidden, _duration)
      .SetEase(GuiTween::Ease::InOutQuad)
      .OnComplete(std::move(on_arrival));
}

}  // namespace services
