/*
 * Derives a thing's depth from where its foot line stands on its floor, so that what stands lower
 * or farther right comes nearer. The floor is settled first, then the position is clamped to it,
 * and the depth follows from the clamped place.
 */
#include "game/world/objects/ordered_object.h"

#include "engine/physics/collider.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"

namespace game {
namespace {

/// How much nearer a thing comes by crossing its floor from left to right, and again from top to bottom.
constexpr float kDepthAcrossFloor = 10;

}  // namespace

DEFINE_TYPE(OrderedObject) {
  FIELD(m_PFloor);
  FIELD(m_CanOrder);
  FIELD(m_DontUseGravityOnStart);
}

void OrderedObject::OnStart() {
  FindFloor(Position());
  if (m_CanOrder && m_DontUseGravityOnStart) OrderObject(ZLayer::Idle);
}

int OrderedObject::m_Floor() const {
  return m_PFloor != kNoFloor ? m_PFloor : GetFloor(Position());
}

void OrderedObject::SetFloor(int floor) {
  SetOnAll(&OrderedObject::m_PFloor, floor);
}

void OrderedObject::SetFloorOfAll(int floor) {
  for (const auto& part : Owner().GetComponentsInChildren<OrderedObject>(Inactive::Include))
    part->SetFloor(floor);
}

void OrderedObject::FindFloor(Vec3 point) {
  // A point outside every floor leaves the last known floor as it is.
  if (const int floor = GetFloor(point); floor != kNoFloor) SetFloor(floor);
}

int OrderedObject::GetFloor(Vec3 point) const {
  const std::vector<Rect>& floors = m_CameraControll().m_FloorRects;
  // Where floors overlap, the one with the highest index wins.
  for (int floor = std::ssize(floors) - 1; floor >= 0; --floor) {
    if (floors[floor].Contains(point)) return floor;
  }
  return kNoFloor;
}

Rect OrderedObject::GetCorners(int floor) const {
  return m_CameraControll().GetFloorRect(floor);
}

Vec3 OrderedObject::LimitColliderBounds(Rect corners, Vec3 point) const {
  const Handle<Collider> collider = KeptComponent(collider_);
  if (!collider) return point;
  const Bounds bounds = collider->WorldBounds();
  const Vec2 half_size = bounds.extents;
  const Vec2 lift(0, Position().y - bounds.center.y);
  // Shrinks the floor by half the collider and shifts it from the collider's centre to the
  // position. On a floor from 0 to 4, with a half height of 0.5 and a centre 0.3 below the
  // position, y may go from 0.8 to 3.8.
  return LimitCameraBounds(
      Rect::FromCorners(corners.Min() + half_size + lift, corners.Max() - half_size + lift), point);
}

Vec3 OrderedObject::LimitCameraBounds(Rect corners, Vec3 point) {
  return {Clamp(point.x, corners.x, corners.Max().x), Clamp(point.y, corners.y, corners.Max().y), point.z};
}

Vec3 OrderedObject::GetOrderedPosition(Vec3 point, ZLayer layer) {
  // The point can mislead: at the front of the ground, a hat's pivot or a tilted flask reaches into the floor
  // below.
  // Between rides only one floor is awake, so there is no need to ask.
  if (Owner().IsActiveInHierarchy() && !m_CameraControll().IsRiding()) {
    SetFloor(m_CameraControll().m_CurrentFloor);
  } else {
    FindFloor(point + m_Bottom().m_Center);
  }
  return GetOrdered(point, layer);
}

Vec3 OrderedObject::GetOrdered(Vec3 point, ZLayer layer) const {
  const Rect corners = GetCorners(m_Floor());
  const Vec2 place = LimitColliderBounds(corners, point);
  const Vec2 across = (place + Vec2(m_Bottom().m_Center) - corners.Min()) / corners.Size();
  // Smaller z is nearer. Feet halfway across and a quarter of the way up give 10 * 0.5 + 10 *
  // 0.75, so 12.5 in front of the layer's base; the bottom right corner gives 20.
  return WithZ(place, BaseDepth(layer) - kDepthAcrossFloor * across.x - kDepthAcrossFloor * (1 - across.y));
}

void OrderedObject::OrderObject(ZLayer layer) {
  Vec3 position = GetOrderedPosition(Position(), layer);
  // The parent's depth is added so that a child stays in front of it: under a parent at -3, a
  // depth of -12.5 becomes -15.5.
  if (const auto parent = Owner().Parent()) position.z += parent->Position().z;
  SetPosition(position);
}

void OrderedObject::EnableOrder(bool value) {
  SetOnAll(&OrderedObject::m_CanOrder, value);
}

ObjectBottom& OrderedObject::m_Bottom() const {
  // Made on first use, so a thing with no foot line of its own gets one of the default width, 0.5.
  if (!bottom_) bottom_ = Owner().GetOrAddComponent<ObjectBottom>();
  return *bottom_;
}

CameraControll& OrderedObject::m_CameraControll() const {
  return *App::Instance()->m_Camera;
}

}  // namespace game
