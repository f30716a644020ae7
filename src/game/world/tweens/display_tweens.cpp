/*
 * Carries tweened values into labels, materials, trails, images, camera viewports and GUI
 * rectangles. SetValue applies a step and Value reads the present state, which the factories that
 * pass kCurrent use as their start. Apart from the number, which is kept in the tween itself, the
 * state lives in the target. The material tweens differ in reach: the picture offset goes to the
 * shared material, the alpha to the renderer's own.
 */
#include "game/world/tweens/display_tweens.h"

#include "engine/gui/image.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/text/label.h"

namespace game {

DEFINE_TYPE(TweenTextNumber) {
  FIELD(m_Postfix);
  FIELD(currentNumber);
}

void TweenTextNumber::SetValue(float value) {
  // The unrounded number is kept, so Value loses no fraction: 2.6 shows as 3 before the postfix,
  // but reads back as 2.6.
  currentNumber = value;
  const std::string text = std::to_string(ToInt(std::round(value))) + m_Postfix;
  for (const Handle<Label>& label : GetComponents<Label>()) label->SetText(text);
}

DEFINE_TYPE(TweenUVOffset) {}

float TweenUVOffset::Value() const {
  Renderer* renderer = renderer_.Of(*this);
  return renderer ? renderer->SharedMaterial()->offset.x : 0;
}

void TweenUVOffset::SetValue(float value) {
  if (Renderer* renderer = renderer_.Of(*this)) renderer->SharedMaterial()->offset.x = value;
}

DEFINE_TYPE(TweenTrailWitdth) {}

float TweenTrailWitdth::Value() const {
  const TrailRenderer* trail = trail_.Of(*this);
  return trail ? trail->width : 0;
}

void TweenTrailWitdth::SetValue(float value) {
  TrailRenderer* trail = trail_.Of(*this);
  if (!trail) return;
  trail->width = value;
  // The taper is set again at each step to stay in proportion: a width of 0.5 gives an end of
  // 0.05.
  trail->end_width = value / 10;
}

DEFINE_TYPE(TweenSpriteFill) {}

Handle<TweenSpriteFill> TweenSpriteFill::Begin(Handle<SceneObject> object, float duration, float from,
                                               float to, OnFinished finished) {
  const Handle<Self> tween = Run(object, duration, from, to, {.finished = finished});
  tween->RemoveWhenFinished();
  return tween;
}

float TweenSpriteFill::Value() const {
  Renderer* renderer = renderer_.Of(*this);
  return renderer ? renderer->OwnMaterial()->alpha : 0;
}

void TweenSpriteFill::SetValue(float value) {
  if (Renderer* renderer = renderer_.Of(*this)) renderer->OwnMaterial()->alpha = value;
}

DEFINE_TYPE(TweenFillAmount) {}

float TweenFillAmount::Value() const {
  const Image* image = image_.Of(*this);
  return image ? image->fill_amount : 0;
}

void TweenFillAmount::SetValue(float value) {
  if (Image* image = image_.Of(*this)) image->fill_amount = value;
}

DEFINE_TYPE(TweenCameraRect) {}

Rect TweenCameraRect::Value() const {
  const Camera* camera = camera_.Of(*this);
  return camera ? camera->viewport : Rect();
}

void TweenCameraRect::SetValue(Rect value) {
  if (Camera* camera = camera_.Of(*this)) camera->viewport = value;
}

DEFINE_TYPE(TweenAnchorPosition) {}

Vec3 TweenAnchorPosition::Value() const {
  const RectTransform* rect = rect_.Of(*this);
  // The z comes from the local position, matching SetValue, which splits the vector the same way.
  return rect ? WithZ(rect->AnchoredPosition(), Owner().LocalPosition().z) : Vec3();
}

void TweenAnchorPosition::SetValue(Vec3 value) {
  RectTransform* rect = rect_.Of(*this);
  if (!rect) return;
  rect->SetAnchoredPosition(value);
  // The local position is read after the anchored one is set, so the new x and y are kept and only
  // z is replaced.
  Owner().SetLocalPosition(WithZ(Owner().LocalPosition(), value.z));
}

}  // namespace game
