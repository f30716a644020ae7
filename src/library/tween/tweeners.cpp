/*
 * Builds tweeners for scene objects, rects and graphics by choosing the start, the end and the
 * property to write. The short factories read a missing end point from the target and hand over to
 * the fuller ones, which finish in tweenProperty or in a tween built here. Nearly all results are
 * absolute, so two of them running on the same property overwrite each other instead of adding up.
 */
#include "library/tween/tweeners.h"

namespace library::TweenerFn {
namespace {

template <class A, class T>
TweenerPtr<A, T> Continue(const Tweener<A, T>& previous, A by, Ease ease, float duration,
                          TweenMutator<A, T> mutator) {
  // The start is the planned end of the earlier tween, not what its target holds now, so a chain
  // can be built before anything plays. An earlier end of 3 and a `by` of 2 give a tween from 3 to
  // 5, which is absolute.
  const A start = previous.tween.end;
  return a(Tween<A>(start, start + by, false, ease, TweenOps::fromNumeric<A>(), duration), previous.t,
           mutator);
}

}  // namespace

ObjectTweener tweenTransformVector(SceneObject& t, Vec3 start, Vec3 to, Ease ease, float duration,
                                   TweenMutator<Vec3, Handle<SceneObject>> mutator, bool relative) {
  return a(Tween<Vec3>(start, to, relative, ease, TweenOps::vector3, duration), Handle(t), mutator);
}

ObjectTweener tweenPosition(SceneObject& t, Vec3 start, Vec3 to, Ease ease, float duration, bool relative) {
  return tweenTransformVector(t, start, to, ease, duration, TweenMutatorsU::position, relative);
}

ObjectTweener tweenPosition(SceneObject& t, Vec3 to, Ease ease, float duration) {
  // The start is fixed here; if the object moves before the tween plays, it jumps back to this
  // position.
  return tweenPosition(t, t.Position(), to, ease, duration);
}

ObjectTweener tweenPositionRelative(SceneObject& t, Vec3 by, Ease ease, float duration) {
  // The start and end are offsets from zero, and each step is added to the position. Of the
  // factories named Relative, this is the only one that builds a relative tween.
  return tweenPosition(t, Vec3(), by, ease, duration, true);
}

ObjectTweener tweenPositionRelative(const ObjectTweener& previous, Vec3 by, Ease ease, float duration) {
  return Continue(*previous, by, ease, duration, TweenMutatorsU::position);
}

ObjectTweener tweenLocalPosition(SceneObject& t, Vec3 start, Vec3 to, Ease ease, float duration) {
  return tweenProperty<Property::LocalPosition>(t, start, to, ease, duration);
}

ObjectTweener tweenLocalPositionFrom(SceneObject& t, Vec3 from, Ease ease, float duration) {
  // Here the current position is the end, so call this while the object is still at its resting
  // place.
  return tweenLocalPosition(t, from, t.LocalPosition(), ease, duration);
}

ObjectTweener tweenScale(SceneObject& t, Vec3 from, Vec3 to, Ease ease, float duration) {
  return tweenProperty<Property::LocalScale>(t, from, to, ease, duration);
}

ObjectTweener tweenScaleFrom(SceneObject& t, Vec3 from, Ease ease, float duration) {
  return tweenScale(t, from, t.LocalScale(), ease, duration);
}

ObjectTweener tweenScaleRelative(SceneObject& t, Vec3 to, Ease ease, float duration) {
  return tweenScale(t, t.LocalScale(), to, ease, duration);
}

ObjectTweener tweenScaleMultiply(SceneObject& t, float multiplier, Ease ease, float duration) {
  // The multiplier is turned into a fixed end scale: a scale of 2 and a multiplier of 1.5 give a
  // tween from 2 to 3.
  return tweenScaleRelative(t, t.LocalScale() * multiplier, ease, duration);
}

ObjectTweener tweenLocalRotation(SceneObject& t, Vec3 from, Vec3 to, Ease ease, float duration) {
  // The Euler angles are tweened as a plain Vec3, not as a rotation.
  return tweenProperty<Property::LocalEuler>(t, from, to, ease, duration);
}

RectTweener tweenRectTransformVector(RectTransform& t, Vec2 start, Vec2 to, Ease ease, float duration,
                                     TweenMutator<Vec2, Handle<RectTransform>> mutator) {
  return a(Tween<Vec2>(start, to, false, ease, TweenOps::vector2, duration), Handle(t), mutator);
}

RectTweener tweenAnchoredPosition(RectTransform& t, Vec2 start, Vec2 to, Ease ease, float duration) {
  return tweenProperty<Property::AnchoredPosition>(t, start, to, ease, duration);
}

RectTweener tweenAnchoredPosition(RectTransform& t, Vec2 to, Ease ease, float duration) {
  return tweenAnchoredPosition(t, t.AnchoredPosition(), to, ease, duration);
}

RectTweener tweenAnchoredPositionRelative(RectTransform& t, Vec2 by, Ease ease, float duration) {
  // `by` only sets the end, read from the current position: from 10, a `by` of 5 ends at 15. The
  // steps write absolute positions, so another mover of the rect is overwritten.
  return tweenAnchoredPosition(t, t.AnchoredPosition() + by, ease, duration);
}

RectTweener tweenAnchoredPositionRelative(const RectTweener& previous, Vec2 by, Ease ease, float duration) {
  return Continue(*previous, by, ease, duration, TweenMutatorsU::anchoredPosition);
}

TweenerPtr<Color, Handle<Graphic>> tweenColor(Graphic& g, Color from, Color to, Ease ease, float duration) {
  return tweenProperty<Property::ColorOf<Graphic>>(g, from, to, ease, duration);
}

TweenerPtr<Color, Handle<DropShadow>> tweenColor(DropShadow& s, Color from, Color to, Ease ease,
                                                 float duration) {
  return tweenProperty<Property::ColorOf<DropShadow>>(s, from, to, ease, duration);
}

TweenerPtr<Color, Handle<SpriteRenderer>> tweenColor(SpriteRenderer& s, Color from, Color to, Ease ease,
                                                     float duration) {
  return tweenProperty<Property::ColorOf<SpriteRenderer>>(s, from, to, ease, duration);
}

TweenerPtr<float, Handle<Graphic>> tweenColorAlpha(Graphic& g, float from, float to, Ease ease,
                                                   float duration) {
  return tweenProperty<Property::Alpha<Property::ColorOf<Graphic>>>(g, from, to, ease, duration);
}

TweenerPtr<float, Handle<Image>> tweenFillAmount(Image& i, float from, float to, Ease ease, float duration) {
  // The range is not limited here; from and to go on as given.
  return tweenProperty<Property::FillAmount>(i, from, to, ease, duration);
}

}  // namespace library::TweenerFn
