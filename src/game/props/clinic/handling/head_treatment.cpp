/*
 * Adds up the held time against the head last touched, and heals its owner once that passes the
 * limit.
 */
#include "game/props/clinic/handling/head_treatment.h"

#include "engine/physics/collider.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"

namespace game {

void HeadTreatment::OnContactEnter(const Collider& other) {
  if (const auto head = other.GetComponent<HatTrigger>()) m_Head = head;
}

void HeadTreatment::OnContactExit(const Collider& other) {
  if (!m_Head || other.GetComponent<HatTrigger>() != m_Head) return;
  m_Head = nullptr;
  m_TriggerTime = 0;
}

void HeadTreatment::Hold() {
  if (!m_Head) return;
  m_TriggerTime += Time::Delta();
  // Strictly more: with a limit of 1.5 s and frames of 0.25 s, the seventh frame heals. Later held
  // frames call Heal again.
  if (m_TriggerTime > seconds_) m_Head->m_Parent->Heal(cures_);
}

}  // namespace game
