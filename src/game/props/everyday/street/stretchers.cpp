/*
 * Gives patients on narrow beds a matching touch area, put on when they are snapped and taken back
 * on release, and turns a wheelchair's wheels while it glides.
 */
#include "game/props/everyday/street/stretchers.h"

namespace game {
namespace {

constexpr float kLeastGlidePower = 0.01f;

}  // namespace

DEFINE_TYPE(PatientCouch) {
  FIELD(m_StateName2);
  FIELD(m_ColliderSettings);
}

void PatientCouch::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  m_InitColliderSettings.Apply(thing, m_ColliderSettings);
}

void PatientCouch::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  m_InitColliderSettings.Restore(thing);
}

DEFINE_TYPE(StretchersAnimationSnapper) {}

DEFINE_TYPE(Stretchers) {
  FIELD(m_inner);
}

DEFINE_TYPE(StrechersSnapper) {}

DEFINE_TYPE(WheelChair) {
  FIELD(m_mainScript);
  FIELD(m_rW);
  FIELD(m_lW);
  FIELD(m_rotationSpeed);
}

void WheelChair::OnFrame() {
  const float power = std::abs(m_mainScript->m_DragPower);
  if (power <= kLeastGlidePower || m_mainScript->m_Pressed) return;
  // The power has lost its sign, so the initial drag power gives the direction: speed 10, power
  // 0.5 and initial power -2 turn the wheels by +10 degrees in this frame.
  const Vec3 turn(0, 0, -m_rotationSpeed * power * m_mainScript->m_InitialDragPower);
  for (const auto& wheel : {m_rW, m_lW}) wheel->SetLocalEuler(wheel->LocalEuler() + turn);
}

}  // namespace game
