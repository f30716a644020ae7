/*
 * Each component here recomputes its object's pose or scale every frame from a target, the camera
 * or a pair of points. Where a start position is recorded, it supplies the coordinates that the
 * followed thing doesn't.
 */
#include "game/props/clinic/behaviours/followers.h"

#include "engine/render/camera.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"

namespace game {

DEFINE_TYPE(LookAt) {
  FIELD(m_Target);
}

void LookAt::OnFrame() {
  if (!m_Target) return;
  const Vec3 way = m_Target->Position() - Position();
  // A target one unit up and one ahead along z gives a pitch of -45 degrees and a yaw of 0.
  const float pitch = std::atan2(-way.y, std::hypot(way.x, way.z));
  Owner().SetEuler(Vec3(pitch, std::atan2(way.x, way.z), 0) * kRadToDeg);
}

DEFINE_TYPE(CameraAlign) {
  FIELD(m_OffsetX);
  FIELD(m_OffsetY);
  FIELD(m_AllignType);
}

void CameraAlign::Allign() {
  const Handle<Camera> camera = Camera::Main();
  const auto app = App::Instance();
  if (!camera || !app || !app->m_Camera->m_EnabledMovement) return;
  // An axis that isn't followed keeps its value from OnStart.
  if (m_AllignType != AllignType::Y) m_Position.x = camera->Position().x + m_OffsetX;
  if (m_AllignType != AllignType::X) m_Position.y = camera->Position().y + m_OffsetY;
  const Rect floor = app->m_Camera->GetCurrentFloorRect();
  // On a floor from -20 to 20, a camera at 19 with an offset of 3 gives 22, held at 20.
  m_Position.x = Clamp(m_Position.x, floor.x, floor.Max().x);
  SetPosition(m_Position);
}

DEFINE_TYPE(PillowRotation) {
  FIELD(m_PointA);
  FIELD(m_PointB);
  FIELD(m_Offset);
}

void PillowRotation::OnFrame() {
  const Vec2 back = m_PointA->Position() - m_PointB->Position();
  Owner().SetEuler({0, 0, -std::abs(std::atan2(back.y, back.x)) * kRadToDeg});
  SetPosition(WithZ(m_PointB->Position(), m_InitPosition.z));
  // Added after the position is set afresh, so the offset doesn't pile up from frame to frame.
  Owner().SetLocalPosition(Owner().LocalPosition() + m_Offset);
}

DEFINE_TYPE(ScaleTarget) {
  FIELD(m_Target);
  FIELD(m_Speed);
}

void ScaleTarget::OnFrame() {
  Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), Vec3(m_Target), m_Speed * Time::Delta()));
}

}  // namespace game
