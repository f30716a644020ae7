/*
 * Keeps a spot of light at a fixed offset from the lamp, clamped between two markers, with the
 * head turned to face it. Every frame updates the head and the spot, but the cone is rebuilt only
 * while lit. A hold or a tap ends in the same switch, which sets the state first because the loop
 * and the visibility are read from it.
 */
#include "game/props/clinic/surgery/surgery_lamp.h"

#include <cmath>

#include "game/props/clinic/behaviours/meshes.h"
#include "game/world/audio/play_on.h"

namespace game {

DEFINE_TYPE(SurgeryLamp) {
  FIELD(m_Light);
  FIELD(m_LightCircle);
  FIELD(m_Effect);
  FIELD(m_ClampPosMin);
  FIELD(m_ClampPosMax);
  FIELD(m_RotatingElement);
  FIELD(m_Offset);
  FIELD(m_On);
  FIELD(m_ActiveOnDown);
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
}

void SurgeryLamp::OnStart() {
  Base::OnStart();
  // The offset's depth counts only here: SetLightPosition keeps whatever depth the spot already
  // has.
  m_LightCircle->SetPosition(m_LightCircle->Position() + Vec3(0, 0, m_Offset.z));
  // The cone's corners are points of the world, so its mesh belongs at the world's origin.
  m_Light->SetPosition({0, 0, m_Light->Position().z});
  RotateTowardsTable();
  SetLightPosition();
  BuildCone();
  ShowLight();

  m_Audio = GetComponent<AudioSource>();
  if (const auto sound = Owner().Find("Sound")) m_LaserSound = sound->GetComponent<AudioSource>();
}

void SurgeryLamp::OnFrame() {
  RotateTowardsTable();
  SetLightPosition();
  if (m_On) BuildCone();
}

void SurgeryLamp::RotateTowardsTable() {
  const Vec3 way = m_LightCircle->Position() - Position();
  // The angle is measured from the x axis, while the head is drawn pointing down. A spot straight
  // below gives -90 + 90 = 0, and one to the right gives 90.
  m_RotatingElement->SetEuler({0, 0, glm::degrees(std::atan2(way.y, way.x)) + 90});
}

void SurgeryLamp::SetLightPosition() {
  const Rect range = Rect::FromCorners(Vec2(m_ClampPosMin->Position()), Vec2(m_ClampPosMax->Position()));
  m_LightCircle->SetPosition(
      LimitCameraBounds(range, WithZ(Position() + m_Offset, m_LightCircle->Position().z)));
}

void SurgeryLamp::BuildCone() {
  m_Light->OptimizedMeshCreation(m_Light->m_GroundVertexes, true);
}

void SurgeryLamp::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (m_ActiveOnDown) Switch(true);
}

void SurgeryLamp::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (m_ActiveOnDown) Switch(false);
}

void SurgeryLamp::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  if (!m_ActiveOnDown) Switch(!m_On);
}

void SurgeryLamp::Switch(bool on) {
  m_On = on;
  PlayOn(m_Audio, on ? m_SoundOn : m_SoundOff);
  MatchLoop();
  // It may have been moved in the dark.
  if (on) BuildCone();
  ShowLight();
}

void SurgeryLamp::ShowLight() {
  m_Light->Owner().SetActive(m_On);
  m_LightCircle->SetActive(m_On);
  if (m_Effect) m_Effect->SetActive(m_On);
}

void SurgeryLamp::MatchLoop() {
  if (m_LaserSound) m_On ? m_LaserSound->Play() : m_LaserSound->Stop();
}

}  // namespace game
