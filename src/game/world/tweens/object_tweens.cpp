/*
 * Drives falls and the grip offset of dragged things. A fall works out its landing depth once, in
 * Begin, and SetValue then holds that depth while only the height is tweened. The grip tween reads
 * the first MovingObject on its object but writes to all of them, so they end up with one offset.
 */
#include "game/world/tweens/object_tweens.h"

#include "game/world/app.h"
#include "game/world/gravity/zorder.h"
#include "game/world/objects/moving_object.h"

namespace game {

DEFINE_TYPE(TweenPositionY) {
  FIELD(floor);
  FIELD(groundZ);
  FIELD(FinalZ);
}

Handle<TweenPositionY> TweenPositionY::Begin(Handle<SceneObject> object, float duration, float from, float to,
                                             float ground_z, Method method, int floor, OnFinished finished,
                                             OnFinished max_value) {
  const Handle<Self> tween =
      Run(object, duration, from, to, {.method = method, .finished = finished, .skips_if_instant = false});
  const Vec3 landing(object->Position().x, to, 0);
  // The depth belongs to the landing point, not the start: if that point is ordered at z 4 and
  // ground_z is -1, the whole fall runs at z 3. The object needs an OrderedObject for this.
  tween->FinalZ =
      object->GetComponent<OrderedObject>()->GetOrderedPosition(landing, ZLayer::Idle).z + ground_z;
  tween->groundZ = ground_z;
  tween->floor = floor;
  tween->ignoreTimeScale = false;
  tween->onMaxValue = std::move(max_value);
  tween->RemoveWhenFinished();
  // Skipping is held back in Run and done last, so that a fall with no duration ends with its
  // depth, floor and callbacks already in place.
  tween->SkipIfInstant();
  return tween;
}

void TweenPositionY::SetValue(float value) {
  SetPosition(WithZ(
      App::Instance()->m_Zorder->GetOrderedPosition(WithY(Position(), value), ZLayer::Idle, floor), FinalZ));
}

DEFINE_TYPE(TweenStartDragOffset) {}

Handle<TweenStartDragOffset> TweenStartDragOffset::Begin(Handle<SceneObject> object, float duration,
                                                         Vec3 to) {
  return Run(object, duration, kCurrent, to);
}
Handle<TweenStartDragOffset> TweenStartDragOffset::Begin(Handle<SceneObject> object, float duration,
                                                         Vec3 from, Vec3 to) {
  return Run(object, duration, from, to, {.method = Method::EaseOut});
}

Vec3 TweenStartDragOffset::Value() const {
  const Handle<MovingObject> first = GetComponent<MovingObject>();
  return first ? first->m_StartDragOffset : Vec3();
}

void TweenStartDragOffset::SetValue(Vec3 value) {
  for (const auto& moving : GetComponents<MovingObject>()) moving->m_StartDragOffset = value;
}

}  // namespace game
