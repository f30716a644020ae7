/*
 * Swaps a patient's collider for the table's own while they lie here, including one already here
 * at the start, and resizes the optional blanket.
 */
#include "game/props/clinic/surgery/surgery_bed.h"

namespace game {
namespace {

constexpr Vec3 kBlanketOverPatient{1, 1.2f, 1};
constexpr Vec3 kBlanketFlat{1, 0.78f, 1};

}  // namespace

DEFINE_TYPE(SurgeryBedSnapper) {
  FIELD(m_Blanket);
  FIELD(m_BlendName);
  FIELD(m_Button);
  FIELD(m_ColliderSettings);
}

void SurgeryBedSnapper::OnStart() {
  Base::OnStart();
  if (m_SnapObject) m_InitColliderSettings.Apply(*m_SnapObject, m_ColliderSettings);
}

void SurgeryBedSnapper::OnSnapped(Snapper& thing) {
  // The lever may have moved while the table was empty, so a newcomer takes its current value.
  SetPatientFloat(this, m_BlendName, m_Button->m_Value);
  Base::OnSnapped(thing);
  m_InitColliderSettings.Apply(thing, m_ColliderSettings);
  if (m_Blanket) m_Blanket->SetLocalScale(kBlanketOverPatient);
}

void SurgeryBedSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  m_InitColliderSettings.Restore(thing);
  if (m_Blanket) m_Blanket->SetLocalScale(kBlanketFlat);
}

}  // namespace game
