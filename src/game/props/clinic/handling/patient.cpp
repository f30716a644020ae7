/*
 * Finds the character on a holder, passes values to its animator and swaps its box collider for a
 * time.
 */
#include "game/props/clinic/handling/patient.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/world/characters/character.h"

namespace game {

Handle<Character> PatientOf(Handle<SnapperHolder> holder) {
  // Both the holding flag and the object are needed. The result is still null if that object has
  // no Character.
  if (!holder || !holder->m_HoldingObject || !holder->m_SnapObject) return nullptr;
  return holder->m_SnapObject->GetComponent<Character>();
}

void SetPatientFloat(Handle<SnapperHolder> holder, std::string_view name, float value) {
  const Handle<Character> patient = PatientOf(holder);
  if (patient && !name.empty()) patient->GetComponent<Animator>()->SetFloat(name, value);
}

void ColliderSwap::Apply(const Snapper& patient, Rect box) {
  BoxCollider& collider = *patient.GetComponent<BoxCollider>();
  // Saved before the new box is written. There is room for one box only, so a second Apply before
  // Restore would lose the first.
  offset_ = collider.Offset();
  size_ = collider.Size();
  collider.SetOffset(box.Min());
  collider.SetSize(box.Size());
}

void ColliderSwap::Restore(const Snapper& patient) const {
  BoxCollider& collider = *patient.GetComponent<BoxCollider>();
  collider.SetOffset(offset_);
  collider.SetSize(size_);
}

}  // namespace game
