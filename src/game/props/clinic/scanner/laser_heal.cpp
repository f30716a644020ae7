/*
 * Adds up the time that the laser rests on a sick patient's head, and heals past 1.5 seconds.
 */
#include "game/props/clinic/scanner/laser_heal.h"

#include "engine/physics/box_collider_3d.h"
#include "game/props/clinic/handling/patient.h"
#include "game/props/clinic/surgery/surgery_lamp.h"
#include "game/world/characters/character.h"

namespace game {

DEFINE_TYPE(LaserHeal) {
  FIELD(m_Timer);
  FIELD(m_LaserPoint);
  FIELD(m_Snapper);
  FIELD(m_Laser);
  FIELD(m_HeadCollider);
}

void LaserHeal::OnFrame() {
  constexpr float kHealTime = 1.5f;
  // The point is flattened to z 0, so its own depth does not matter.
  if (!m_Laser->m_On || !m_HeadCollider->WorldBounds().Contains(WithZ(m_LaserPoint->Position(), 0))) return;
  const Handle<Character> patient = PatientOf(m_Snapper);
  if (!patient || !patient->IsSick()) return;

  // A break only pauses the count: 1 second now and 0.6 later heal.
  m_Timer += Time::Delta();
  if (m_Timer <= kHealTime) return;
  HealTarget(*patient, ConditionType::BrokenHead);
  m_Timer = 0;
}

void LaserHeal::HealTarget(Character& c, ConditionType type) {
  c.Heal(type);
}

}  // namespace game
