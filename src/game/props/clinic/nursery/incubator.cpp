/*
 * Lets the hood decide when the mattress takes a baby and when the baby can be touched. The holder
 * asks the lid's `m_Open` before it takes one; the lid, as it closes, switches off the colliders
 * of the holder's baby and keeps them in `m_CollRef`. Opening the lid or releasing the baby
 * switches them on again.
 */
#include "game/props/clinic/nursery/incubator.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/props/clinic/behaviours/dragging.h"
#include "game/props/clinic/nursery/nappies.h"

namespace game {

DEFINE_TYPE(IncubatorSnapperHolder) {
  FIELD(m_ScreenInfo);
  FIELD(m_Monitor);
  FIELD(m_Lid);
}

void IncubatorSnapperHolder::AddSnappEvent(Snapper& baby) {
  if (m_Lid->m_Open) Base::AddSnappEvent(baby);
}

bool IncubatorSnapperHolder::CanTake(const Snapper& baby) const {
  return m_Lid->m_Open && Base::CanTake(baby);
}

void IncubatorSnapperHolder::OnSnapped(Snapper& baby) {
  Base::OnSnapped(baby);
  ShowScreen(true);
}

void IncubatorSnapperHolder::OnReleased(Snapper& baby) {
  Base::OnReleased(baby);
  ShowScreen(false);
  m_Lid->RestoreColliders();
}

void IncubatorSnapperHolder::ShowScreen(bool occupied) {
  m_ScreenInfo->SetActive(occupied);
  m_Monitor->SetActive(!occupied);
}

DEFINE_TYPE(IncubatorLid) {
  FIELD(m_OpenSound);
  FIELD(m_CloseSound);
  FIELD(m_Open);
  FIELD(m_Collider);
  FIELD(m_Holder);
}

void IncubatorLid::OnActivated() {
  // Takes the animator to start in the open pose, from which a shut lid needs one swing.
  if (!m_Open) Swing();
}

void IncubatorLid::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Swing();
  // Each handler flips `m_Open`, so the sound below goes by the new state: a press on the shut lid
  // plays `m_OpenSound`.
  m_Open ? ActionDown_Open() : ActionDown_Closed();
  PlaySound(m_Open ? m_OpenSound : m_CloseSound);
}

void IncubatorLid::ActionDown_Open() {
  m_Collider->SetOffset({-0.02f, 1.2f});
  m_Collider->SetSize({1.9f, 0.8f});
  m_Open = false;
  if (!m_Holder || !m_Holder->m_HoldingObject || !m_Holder->m_SnapObject) return;
  for (const auto& collider : m_Holder->m_SnapObject->GetComponentsInChildren<Collider>()) {
    // Kept out of the list, a worn nappy whose colliders `DiapersSnapperHolder` switched off is
    // not switched on by `RestoreColliders`.
    if (collider->GetComponent<Diapers>() || collider->GetComponent<ChildCollider>()) continue;
    collider->SetEnabled(false);
    m_CollRef.push_back(collider);
  }
}

void IncubatorLid::ActionDown_Closed() {
  m_Collider->SetOffset({0.28f, 2});
  m_Collider->SetSize({1.8f, 1.3f});
  m_Open = true;
  RestoreColliders();
}

void IncubatorLid::RestoreColliders() {
  // The list is emptied as it is read, so a second call does nothing.
  for (const Handle<Collider>& collider : std::exchange(m_CollRef, {})) {
    if (collider) collider->SetEnabled(true);
  }
}

void IncubatorLid::Swing() {
  if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("Change");
}

}  // namespace game
