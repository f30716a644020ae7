/*
 * Makes things fall to the ground below them and settles them there. Rays cast down from a thing's
 * bottom find the nearest ground; from a small height it lands at once, otherwise a tween carries
 * it down and then lands it. A sideways slide may run alongside to bring an overhanging thing
 * fully onto a ledge. m_FallingObjects holds what is on its way and bars a second fall until
 * EndFall takes the thing off the list.
 */
#include "game/world/gravity/gravity_manager.h"

#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/char_repositioning.h"
#include "game/world/characters/character.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/tweens/object_tweens.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kRayLength = 100;
/// From no higher than this a thing lands at once.
constexpr float kLeastFall = 0.1f;
constexpr float kFallSpeed = 10;
constexpr float kBounceSpeed = 5;
/// Ground that has moved further than this during a fall is no longer there to land on.
constexpr float kMostGroundShift = 0.3f;
/// A smaller step under the feet is no ledge.
constexpr float kLedgeHeight = 0.3f;
/// A ray exactly along the top of a ledge would meet or miss it by rounding.
constexpr float kBelowLedgeTop = 0.001f;

float FallTime(float height, float speed = kFallSpeed) {
  // At speed 10 a height of 5 takes 0.5 s; a height of 0.5 is raised from 0.05 to 0.1 s, and one
  // of 30 is cut from 3 to 2 s.
  return Clamp(height / speed, 0.1f, 2);
}

RayHit CastFrom(const GravityObject& thing, Vec2 origin, Vec2 direction) {
  return Physics::Raycast(origin, direction, kRayLength, thing.m_Mask, &thing.Owner());
}

void SlideBy(GravityObject& thing, float offset, float height) {
  const float x = thing.Position().x;
  // Lasts as long as a plain fall from that height, so both end together; a bouncing fall is timed
  // at a lower speed.
  TweenPositionX::Begin(thing.Owner(), FallTime(height), x, x + offset, UITweener::Method::EaseIn);
}

/// How far a thing that hangs over a ledge must move to stand on it with both feet.
float WayOntoLedge(const GravityObject& thing, float left_drop, float right_drop) {
  // Say the left foot is 2 above ground and the right 0.5. The difference of 1.5 makes the left
  // side overhang, so a ray starts at the left foot, lowered by 0.501, and runs right. If it meets
  // the ledge's side after 0.4, the way is +0.4.
  if (std::abs(left_drop - right_drop) < kLedgeHeight) return 0;
  const ObjectBottom& feet = thing.m_Bottom();
  const bool left_overhangs = left_drop > right_drop;
  const float direction = left_overhangs ? 1 : -1;
  Vec2 origin = left_overhangs ? feet.GetLeftSidePoint() : feet.GetRightSidePoint();
  origin.y -= std::min(left_drop, right_drop) + kBelowLedgeTop;
  const float distance = CastFrom(thing, origin, {direction, 0}).distance;
  // A side further off than the thing is wide cannot belong to the ledge under its other foot.
  return distance > feet.m_Width ? 0 : direction * distance;
}

}  // namespace

DEFINE_TYPE(GravityManager) {}

GroundRays GravityManager::GetRays(const GravityObject& thing, Vec3 offset) {
  GroundRays rays;
  // The order matters: ApplyGravity reads index 0 as the left foot and index 2 as the right one.
  for (int i = 0; i < ObjectBottom::kPointCount; ++i) {
    rays.push_back(CastFrom(thing, thing.m_Bottom().GetPointByIndex(i) + offset, {0, -1}));
  }
  return rays;
}

RayHit GravityManager::GetMinimumDistanceRay(const GroundRays& rays) {
  return rays.empty() ? RayHit() : *std::ranges::min_element(rays, {}, &RayHit::distance);
}

RayHit GravityManager::GetMaximumDistanceRay(const GroundRays& rays) {
  return rays.empty() ? RayHit() : *std::ranges::max_element(rays, {}, &RayHit::distance);
}

void GravityManager::EnableElevator(const GravityObject& thing, bool value) {
  // A thing that may change floors keeps the elevator's collider as possible ground. Switching it
  // back on is never skipped.
  if (!value && thing.m_CanChangeFloor) return;
  thing.m_CameraControll().m_ElevatorCollider->GetComponent<Collider>()->SetEnabled(value);
}

void GravityManager::ApplyGravity(GravityObject& thing, bool use_sounds, Vec3 offset) {
  // Switched off before the rays are cast, so that they pass through it, and on again once the
  // fall has begun.
  EnableElevator(thing, false);
  const GroundRays rays = GetRays(thing, offset);
  ApplyGravity(thing, rays, GetMinimumDistanceRay(rays), use_sounds, offset);
  EnableElevator(thing, true);
}

void GravityManager::ApplyGravity(GravityObject& thing, const GroundRays& rays, RayHit ground,
                                  bool use_sounds, Vec3 offset) {
  if (IsAlreadyFalling(thing)) return;
  m_FallingObjects.push_back(thing.Owner());
  // The slide starts first, so that whatever takes the thing as it lands can cancel it.
  if (offset == Vec3() && rays.size() >= ObjectBottom::kPointCount) {
    // Done just without an offset: WayOntoLedge measures from where the feet are now, which would
    // not match rays cast from a shifted place.
    const float way = WayOntoLedge(thing, rays[0].distance, rays[2].distance);
    if (way != 0) SlideBy(thing, way, ground.distance);
  }
  if (ground.distance > kLeastFall) {
    TweenVertical(thing, ground, use_sounds);
  } else {
    HitGround(thing, ground, use_sounds);
  }
}

bool GravityManager::IsAlreadyFalling(const GravityObject& thing) const {
  return std::ranges::count(m_FallingObjects, thing.Owner().Id(), &Handle<SceneObject>::Id) > 0;
}

void GravityManager::CancelFall(GravityObject& thing) {
  // The tweens go at once, so their callbacks cannot land the thing after the fall was called off.
  DestroyImmediate(thing.GetComponent<TweenPositionY>());
  DestroyImmediate(thing.GetComponent<TweenPositionX>());
  EndFall(thing);
}

void GravityManager::TweenHorizontal(GravityObject& thing, float offset) {
  SlideBy(thing, offset, thing.GetGroundDistance());
}

void GravityManager::TweenVertical(GravityObject& thing, RayHit ground, bool use_sounds) {
  thing.SetFalling(true);
  // The ground's position is noted at the start and compared on arrival: after a shift of 0.2 the
  // thing still lands, after 0.5 it looks for new ground.
  const auto arrive = [this, &thing, ground, use_sounds, place = ground.collider->Position()] {
    if (ground && Distance2D(ground.collider->Position(), place) < kMostGroundShift) {
      return HitGround(thing, ground, use_sounds);
    }
    // What it was falling onto has been destroyed or carried off meanwhile.
    EndFall(thing);
    // EndFall has to come before this, or the thing would count as still falling and be turned
    // away.
    ApplyGravity(thing, use_sounds);
  };
  // A bounce lands when the tween first reports its maximum, not at its end, and is timed at half
  // the speed: a height of 5 takes 1 s.
  const bool bounces = thing.m_FallMethod == UITweener::Method::BounceIn;
  // With ground at y = 1 and the bottom's centre at -0.5, the pivot ends at 1.5, which puts the
  // feet on the ground.
  const Handle<TweenPositionY> fall =
      TweenPositionY::Begin(thing.Owner(), FallTime(ground.distance, bounces ? kBounceSpeed : kFallSpeed),
                            thing.Position().y, ground.point.y - thing.m_Bottom().m_Center.y,
                            ground.collider->Position().z, thing.m_FallMethod, thing.m_Floor());
  (bounces ? fall->onMaxValue : fall->onFinished) = {thing, arrive};
}

void GravityManager::HitGround(GravityObject& thing, RayHit ground, bool use_sounds) {
  OrderObject(thing, ground);
  if (thing.m_CanChangeParent) thing.Owner().SetParent(ground.Owner());
  // Precedes the delegates, so that one of them may start a new fall.
  EndFall(thing);
  if (!ground) return;
  if (use_sounds) thing.DropSound();
  // Settled before the delegates run, since they may change or destroy what the thing is made of;
  // the loop tests each handle for the same reason.
  const bool is_person = static_cast<bool>(thing.GetComponent<Character>());
  for (const auto& gravity : thing.GetComponents<GravityObject>()) {
    if (gravity) gravity->m_HitGroundDelegate();
  }
  if (is_person) App::Instance()->m_CharRepositioning->RepositionCharacters();
}

void GravityManager::EndFall(GravityObject& thing) {
  // Also sweeps out handles whose objects have been destroyed in mid-fall.
  std::erase_if(m_FallingObjects,
                [&](const Handle<SceneObject>& falling) { return !falling || falling == &thing.Owner(); });
  thing.SetFalling(false);
}

void GravityManager::OrderObject(GravityObject& thing, RayHit ground) {
  Vec3 position = thing.GetOrderedPosition(thing.Position(), ZLayer::Idle);
  // Depth is counted from the ground, so a thing on ground at z = 5 lies 5 deeper than its own
  // order says.
  if (ground) position.z += ground.collider->Position().z;
  thing.SetPosition(position);
}

}  // namespace game
