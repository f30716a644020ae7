/*
 * Rolls the robot from way point to way point after the camera. Each frame the nearest way point
 * sets the target, at most one place away from the current one, and the two indexes stay apart
 * until the robot arrives. Their difference is the heading, which decides the pitch of the ride
 * sound, the way the treads run and the side to which the body leans.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "game/props/everyday/robot/robot.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/gravity/gravity_manager.h"
#include "game/world/holders/snapper.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/scenery/guide_line.h"

namespace game {
namespace {

constexpr float kStandingPitch = 0.6f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kTreadSpeed = 8;             ///< Pictures a second.
constexpr float kLean = 5, kLeanSpeed = 20;  ///< Degrees, and degrees a second.

}  // namespace

DEFINE_TYPE(RobotPath) {
  FIELD(m_WayPoints);
  OPERATION(OnEditorGizmos);
}

void RobotPath::OnEditorGizmos() {
  std::vector<Vec3> points;
  points.reserve(m_WayPoints.size());
  for (const auto& way_point : m_WayPoints) points.push_back(way_point->Position());
  AddGuideLine(Owner(), std::move(points), Color::White());
}

const std::vector<Handle<SceneObject>>& Robot::WayPoints() const {
  return m_FloorPaths.at(m_Floor())->m_WayPoints;
}

int Robot::GetClosestWayPoint() const {
  const Vec2 camera = m_CameraControll().GetCameraPosition();
  const auto distance = [camera](const auto& way_point) { return Distance2D(way_point->Position(), camera); };
  // WayPoints returns a reference, so both calls mean the same vector and the iterators may be
  // subtracted. An empty list gives 0.
  return static_cast<int>(std::ranges::min_element(WayPoints(), {}, distance) - WayPoints().begin());
}

void Robot::InitPosition() {
  WaitHere();
  // Takes off the offset of the bottom, so that the robot stands on the way point with its base
  // and not with its origin.
  SetPosition(WayPoints().at(m_TargetWayPointIndex)->Position() - m_Bottom().m_Center);
}

/// It stays until another way point is nearest to the camera.
void Robot::WaitHere() {
  m_CurrentWayPointIndex = m_TargetWayPointIndex = GetClosestWayPoint();
}

void Robot::ProcessFollow() {
  const Handle<Snapper> snapper = GetComponent<Snapper>();
  if (!m_IsFollowingValue || m_Pressed || (snapper && snapper->Holder())) return;
  // Goes by way of the neighbours: from 1 with the camera at 4 the target is 2, and 3 once 2 is
  // reached. The result lies between two valid indexes, so it is valid too.
  m_TargetWayPointIndex = Clamp(GetClosestWayPoint(), m_CurrentWayPointIndex - 1, m_CurrentWayPointIndex + 1);
  SetRiding(m_TargetWayPointIndex != m_CurrentWayPointIndex);
  if (!m_Riding) return;

  const Vec2 way_point = WayPoints().at(m_TargetWayPointIndex)->Position();
  RollTowards(way_point);
  if (Distance2D(m_Bottom().GetCenterPoint(), way_point) < kArrivalDistance)
    m_CurrentWayPointIndex = m_TargetWayPointIndex;
  // Taken after the arrival check, so the treads stop in the frame in which the robot arrives.
  const auto heading = static_cast<float>(m_TargetWayPointIndex - m_CurrentWayPointIndex);
  Vec2& tread = m_WheelsMaterial->offset;
  tread = {std::fmod(tread.x + Time::Delta() * heading * kTreadSpeed, 1.f), 0};
}

void Robot::SetRiding(bool riding) {
  m_Riding = riding;
  m_RideSound->SetPitch(riding ? 1 : kStandingPitch);
}

void Robot::RollTowards(Vec2 way_point) {
  const Handle<SceneObject> ground = GravityManager::GetRays(*this).at(1).Owner();
  if (ground && ground != Owner().Parent()) Owner().SetParent(ground);
  const Vec2 goal = way_point - Vec2(m_Bottom().m_Center);
  const Vec2 place = MoveTowards(Vec2(Position()), goal, m_FollowSpeed * Time::Delta());
  SetPosition(WithZ(place, GetOrdered(WithZ(place, 0), ZLayer::Idle).z));
}

void Robot::ProcessLean() {
  const int heading = m_IsFollowingValue ? m_TargetWayPointIndex - m_CurrentWayPointIndex : 0;
  // Brings the angle into the signed range, so that 355 degrees counts as -5 and can be compared
  // with the target.
  const float lean = DeltaAngle(0, m_Body->LocalEuler().z);
  // A heading of 1 leans to -5 degrees, which takes a quarter of a second from upright; 0 brings
  // the body back.
  const float target = -kLean * static_cast<float>(heading);
  if (lean != target) m_Body->SetLocalEuler({0, 0, MoveTowards(lean, target, kLeanSpeed * Time::Delta())});
}

}  // namespace game
