/*
 * Moves, scales and turns objects, either between two values or between the poses of two objects.
 * Most factories just put their arguments in the order that Run expects and pick its options; the
 * base class then drives SetValue, or OnUpdate where rotation or a whole pose needs its own
 * blending. Positions may be in world or parent space depending on the type, so a value from one
 * is not interchangeable with another's.
 */
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(TweenPosition) {}

Handle<TweenPosition> TweenPosition::Begin(Handle<SceneObject> object, float duration, Vec3 to, Vec3 from) {
  return Run(object, duration, from, to);
}
Handle<TweenPosition> TweenPosition::Begin(Handle<SceneObject> object, float duration, Vec3 to, Vec3 from,
                                           OnFinished finished, Method method) {
  return Run(object, duration, from, to, {.method = method, .finished = finished});
}
// Here the delay comes before the duration, while TweenLocalPosition takes them the other way
// round. Both are floats, so a swap compiles without complaint.
Handle<TweenPosition> TweenPosition::Begin(Handle<SceneObject> object, float delay, float duration, Vec3 to,
                                           Vec3 from, OnFinished finished, Method method) {
  return Run(object, duration, from, to, {delay, method, finished});
}

// Call this after Begin, since it notes the run's `to`. Giving the tween another `to` ends the
// carrying.
void TweenPosition::MoveWith(const SceneObject& carrier) {
  carrier_ = carrier;
  carrier_start_ = carrier.Position();
  carried_to_ = to;
}

void TweenPosition::SetValue(Vec3 value) {
  const bool carried = carrier_ && Owner().Parent() == carrier_ && to == carried_to_;
  // The tweened value is shifted by how far the carrier has gone since MoveWith: with the carrier
  // taken from x 10 to 13, a value of 4 puts the object at 7.
  SetPosition(carried ? value + carrier_->Position() - carrier_start_ : value);
}

DEFINE_TYPE(TweenLocalPosition) {}

Handle<TweenLocalPosition> TweenLocalPosition::Begin(Handle<SceneObject> object, float duration, Vec3 to) {
  return Run(object, duration, kCurrent, to);
}
Handle<TweenLocalPosition> TweenLocalPosition::Begin(Handle<SceneObject> object, float duration, Vec3 to,
                                                     Method method) {
  return Run(object, duration, kCurrent, to, {.method = method});
}
Handle<TweenLocalPosition> TweenLocalPosition::Begin(Handle<SceneObject> object, float duration, Vec3 to,
                                                     OnFinished finished, Method method) {
  return Run(object, duration, kCurrent, to, {.method = method, .finished = finished});
}
Handle<TweenLocalPosition> TweenLocalPosition::Begin(Handle<SceneObject> object, float duration, Vec3 from,
                                                     Vec3 to, OnFinished finished, Method method) {
  return Run(object, duration, from, to, {.method = method, .finished = finished});
}
Handle<TweenLocalPosition> TweenLocalPosition::Begin(Handle<SceneObject> object, float duration, float delay,
                                                     Vec3 from, Vec3 to, OnFinished finished, Method method) {
  return Run(object, duration, from, to, {delay, method, finished});
}

DEFINE_TYPE(TweenPositionX) {}

Handle<TweenPositionX> TweenPositionX::Begin(Handle<SceneObject> object, float duration, float from, float to,
                                             Method method, OnFinished finished) {
  const Handle<Self> tween = Run(object, duration, from, to, {.method = method, .finished = finished});
  tween->RemoveWhenFinished();
  return tween;
}

DEFINE_TYPE(TweenPositionY_NoOrder) {}

DEFINE_TYPE(TweenScale) {}

Handle<TweenScale> TweenScale::Begin(Handle<SceneObject> object, float duration, Vec3 to,
                                     OnFinished finished) {
  // The start is the scale at the time of this call, not the one at the end of a delay or at the
  // first step.
  return Begin(object, duration, object->LocalScale(), to, finished);
}
Handle<TweenScale> TweenScale::Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to,
                                     OnFinished finished) {
  return Run(object, duration, from, to, {.finished = finished, .skips_if_instant = false});
}
Handle<TweenScale> TweenScale::Begin(Handle<SceneObject> object, float duration, Vec3 from, Vec3 to,
                                     float delay, Method method) {
  return Run(object, duration, from, to, {.delay = delay, .method = method, .skips_if_instant = false});
}
Handle<TweenScale> TweenScale::Begin(Handle<SceneObject> object, float duration, Vec3 to, Vec3 from,
                                     Curve curve) {
  // This overload takes `to` before `from`, so they are swapped back here. The empty OnFinished
  // picks the overload that does not skip an instant run, which leaves time to set the curve
  // below.
  const Handle<Self> tween = Begin(object, duration, from, to, OnFinished());
  tween->animationCurve = std::move(curve);
  return tween;
}

DEFINE_TYPE(TweenRotation) {}

Handle<TweenRotation> TweenRotation::Begin(Handle<SceneObject> object, float duration, Vec3 to) {
  return Run(object, duration, kCurrent, to);
}
Handle<TweenRotation> TweenRotation::Begin(Handle<SceneObject> object, float duration, Quat to) {
  return Begin(object, duration, ToEuler(to));
}

void TweenRotation::OnUpdate(float factor, bool) {
  // The ends are written as the exact Euler angles given, and a factor outside 0 to 1 is held at
  // the nearer end, so the turn never overshoots.
  if (factor <= 0 || factor >= 1) return SetValue(factor <= 0 ? from : to);
  // Blending as quaternions takes 350 to 10 degrees about one axis through 0, not back through
  // 180. For the same reason, 0 to 360 shows no full turn.
  Owner().SetLocalRotation(Slerp(FromEuler(from), FromEuler(to), factor));
}

DEFINE_TYPE(TweenTransform) {
  FIELD(from);
  FIELD(to);
  FIELD(parentWhenFinished);
}

Handle<TweenTransform> TweenTransform::Begin(Handle<SceneObject> object, float duration,
                                             Handle<SceneObject> to) {
  return Begin(object, duration, nullptr, to);
}
Handle<TweenTransform> TweenTransform::Begin(Handle<SceneObject> object, float duration,
                                             Handle<SceneObject> from, Handle<SceneObject> to) {
  const Handle<Self> tween = UITweener::Begin<Self>(object, duration);
  tween->from = from;
  tween->to = to;
  // Both ends must be set before this, because OnUpdate does nothing without `to`.
  tween->SkipIfInstant();
  return tween;
}

void TweenTransform::OnUpdate(float factor, bool is_finished) {
  if (!to) return;
  // Taken before the object is moved below, and even when `from` is set, so that clearing `from`
  // later falls back on this pose.
  if (!first_pose_) first_pose_.emplace(Owner());
  // Both poses are read afresh at each step, which lets the path follow ends that move. Position
  // and rotation are in world space, but scale is local, so differently scaled parents can still
  // leave the sizes unequal.
  const Pose start = from ? Pose(*from) : *first_pose_;
  const Pose end(*to);
  SetPosition(glm::mix(start.position, end.position, factor));
  Owner().SetLocalScale(glm::mix(start.scale, end.scale, factor));
  Owner().SetRotation(Slerp(start.rotation, end.rotation, factor));
  if (parentWhenFinished && is_finished) Owner().SetParent(to);
}

}  // namespace game
