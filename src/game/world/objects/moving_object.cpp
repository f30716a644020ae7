/*
 * Turns finger positions into positions of the thing. A press records the grip, each held frame
 * may start easing that grip and then moves the thing within its limits, and a release orders it
 * among things at rest.
 */
#include "game/world/objects/moving_object.h"

#include "game/world/camera/camera_controll.h"
#include "game/world/tweens/object_tweens.h"

namespace game {
namespace {

constexpr float kClickDistance = 0.1f;
constexpr float kDragDistance = 0.05f;
constexpr float kPickEaseTime = 0.2f;
/// A pick offset whose squared length is under this is no offset at all.
constexpr float kNoPickOffset = 1e-10f;

}  // namespace

DEFINE_TYPE(MovingObject) {
  FIELD(m_CanDrag);
  FIELD(m_CanOrderWhileDragging);
  FIELD(m_CanBeHolding);
  FIELD(m_Speed);
  FIELD(m_PickOffset);
  FIELD(m_LockPickPosition);
  FIELD(m_LimiterCount);
  FIELD(m_LimitRadius);
  FIELD(m_CenterObj);
  FIELD(m_Radius);
  FIELD(m_LimitBorder);
  FIELD(m_MinXY);
  FIELD(m_MaxXY);
}

void MovingObject::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (!m_CanDrag) return;
  m_StartDragOffset = WithZ(PointerToWorld(pointer) - Position(), 0);
  m_StartDragPosition = Position();
}

void MovingObject::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  ProcessOffset();
  ProcessMovement(pointer);
}

void MovingObject::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (!m_CanDrag) return;
  if (m_CanOrder) OrderObject(ZLayer::Idle);
  ClearDragOffset();
}

bool MovingObject::CanClick() {
  // Easing starts beyond 0.05 but a tap allows anything under 0.1, so a quick press that moves the
  // thing 0.07 is still a tap.
  return Base::CanClick() && DraggedDistance() < kClickDistance;
}

void MovingObject::ClearDragOffset() {
  // An ease that ran on would overwrite the grip of a quick second press.
  if (const auto ease = GetComponent<TweenStartDragOffset>()) ease->SetEnabled(false);
  m_StartedOffset = false;
  m_StartDragOffset = {};
}

void MovingObject::ProcessOffset() {
  if (m_StartedOffset) return;
  if (Time::Now() - m_PressedTime <= kClickTime && DraggedDistance() <= kDragDistance) return;
  m_StartedOffset = true;
  // The grip would not change here. With `m_LockPickPosition` a zero offset does matter: it brings
  // the thing's position to the finger.
  if (!m_LockPickPosition && glm::dot(m_PickOffset, m_PickOffset) < kNoPickOffset) return;
  // Grabbed 0.1 above its position with a pick offset of 0.2, the grip goes from 0.1 to -0.1, so
  // the thing rises from 0.1 below the finger to 0.1 above it.
  const Vec3 grip = m_LockPickPosition ? m_PickOffset : m_StartDragOffset - m_PickOffset;
  TweenStartDragOffset::Begin(Owner(), kPickEaseTime, m_StartDragOffset, grip);
}

void MovingObject::ProcessMovement(Vec3 pointer) {
  if (!m_CanDrag) return;
  // It may have come to this floor in somebody's hand, by way of the strip.
  if (const int floor = m_CameraControll().m_CurrentFloor; m_Floor() != floor) SetFloor(floor);
  Vec3 target = WithZ(PointerToWorld(pointer) - m_StartDragOffset, Position().z);
  // The tether is applied last, so it wins where it conflicts with the border. Speed comes after
  // both, to approach a point that is already limited.
  target = GetRadiusLimitPosition(GetBoarderLimitPosition(target));
  if (m_Speed > 0) target = MoveTowards(Position(), target, m_Speed * Time::Delta());
  SetPosition(m_CanOrderWhileDragging ? GetOrdered(target, ZLayer::Selected) : target);
}

Vec3 MovingObject::GetRadiusLimitPosition(Vec3 point) {
  if (!(IsLimited() || m_LimitRadius) || !m_CenterObj) return point;
  // Walking from the centre by at most the radius leaves nearer points alone; with a radius of 3,
  // a point 5 away becomes one 3 away.
  return WithZ(MoveTowards(Vec2(m_CenterObj->Position()), Vec2(point), m_Radius), point.z);
}

Vec3 MovingObject::GetBoarderLimitPosition(Vec3 point) const {
  return m_LimitBorder ? LimitCameraBounds(Rect::FromCorners(m_MinXY, m_MaxXY), point) : point;
}

}  // namespace game
