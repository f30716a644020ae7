/*
 * Puts nappies on a baby and takes them off. Contact offers a pressed nappy to the place; when it
 * snaps on, the old one is unhooked, glides down and is then left to gravity, and the baby smiles.
 * `NappyPlace` does this for both places, while `DiapersSnapperHolder` adds that a worn nappy has
 * its colliders off and is packed up again when it is pushed off or dropped.
 */
#include "game/props/clinic/nursery/nappies.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(Diapers) {}

void Diapers::ActionDown(Vec3 pointer) {
  CancelGlide(Owner());  // It may be caught as it is pushed off.
  ShowPacked(false);
  Base::ActionDown(pointer);
}

void Diapers::ActionUp(Vec3 pointer) {
  if (!GetComponent<Snapper>()->m_Parent.As<DiapersSnapperHolder>()) ShowPacked(true);
  Base::ActionUp(pointer);
}

void Diapers::PackItUp() {
  ShowPacked(true);
  EnableColliders(true);
}

void Diapers::EnableColliders(bool value) {
  // Inactive children count too, because `ShowPacked` hides one of the two pictures and the
  // colliders under it must not be missed.
  for (const auto& collider : Owner().GetComponentsInChildren<Collider>(Inactive::Include))
    collider->SetEnabled(value);
}

void Diapers::ShowPacked(bool packed) {
  Owner().Find("Packed")->SetActive(packed);
  Owner().Find("Pressed")->SetActive(!packed);
}

template <class Holder>
void NappyPlace<Holder>::OnContactEnter(Collider& other) {
  // `this->` is needed because the base depends on the template parameter; without it the name
  // would not be looked up there.
  const Handle<Snapper> nappy = this->PressedMatch(other);
  if (nappy && !this->HasChild(other.Owner())) this->AddSnappEvent(*nappy);
}

template <class Holder>
void NappyPlace<Holder>::OnContactExit(Collider& other) {
  if (const Handle<Snapper> nappy = this->PressedMatch(other)) this->RemoveSnapDelegate(*nappy);
}

template <class Holder>
void NappyPlace<Holder>::OnSnapped(Snapper& nappy) {
  Holder::OnSnapped(nappy);
  // Local, so that the nappy turns with a baby that is lying down.
  nappy.Owner().SetLocalEuler({});
  m_Baby->PlayMouthAnimation(BabyEmotion::Smile);
}

template <class Holder>
void NappyPlace<Holder>::SnapDelegate(Snapper& nappy, bool init) {
  // The old nappy must go before the base call takes the new one, while `m_SnapObject` still leads
  // to it.
  if (this->m_HoldingObject && this->m_SnapObject) PushOff(*this->m_SnapObject);
  Holder::SnapDelegate(nappy, init);
}

template <class Holder>
void NappyPlace<Holder>::ReleaseSnap(Snapper& nappy) {
  Holder::ReleaseSnap(nappy);
  nappy.Owner().SetEuler({});  // The baby may be lying down.
}

template <class Holder>
void NappyPlace<Holder>::PushOff(Snapper& nappy) {
  this->RemoveSnapDelegateP(nappy);
  TweenMountDown(*nappy.GetComponent<GravityObject>());
}

template <class Holder>
void NappyPlace<Holder>::TweenMountDown(GravityObject& nappy) {
  Vec3 target(nappy.Position().x, m_Baby->m_Bottom().GetCenterPoint().y - 0.1f, m_Baby->Position().z - 0.1f);
  const float edge = this->m_CameraControll().GetFloorRect(this->m_Floor()).y;
  const float ground = target.y - Physics::Raycast(target, {0, -1}, 100, nappy.m_Mask).distance;
  // From a height of 1.9, a hit 1.5 below gives a ground of 0.4. With the edge at -2, a place at
  // -2.5 sends the nappy to -1.8 instead.
  target.y = this->Position().y < edge ? edge + 0.2f : ground;
  // Gravity is applied only at the end of the glide, so that the two do not move the nappy at
  // once.
  TweenPosition::Begin(nappy.Owner(), 0.2f, target, nappy.Position(),
                       {nappy, [&nappy] { nappy.ApplyGravity(true); }}, UITweener::Method::EaseOut);
}

// The bodies are defined in this file alone, so another holder type needs its own line here, or it
// will not link.
template class NappyPlace<SnapperHolder>;
template class NappyPlace<RotatingSnapperHolder>;

DEFINE_TYPE(DiapersSnapperHolder) {
  FIELD(m_Baby);
}

void DiapersSnapperHolder::AddSnappEvent(Snapper& nappy) {
  if (!m_Baby->GetComponent<Snapper>()->Holder()) NappyPlace::AddSnappEvent(nappy);
}

void DiapersSnapperHolder::OnSnapped(Snapper& nappy) {
  NappyPlace::OnSnapped(nappy);
  nappy.GetComponent<Diapers>()->EnableColliders(false);
}

void DiapersSnapperHolder::OnReleased(Snapper& nappy) {
  NappyPlace::OnReleased(nappy);
  nappy.GetComponent<Diapers>()->EnableColliders(true);
}

void DiapersSnapperHolder::PushOff(Snapper& nappy) {
  nappy.GetComponent<Diapers>()->PackItUp();
  NappyPlace::PushOff(nappy);
}

void DiapersSnapperHolder::DropNappy() {
  if (!m_HoldingObject || !m_SnapObject) return;
  // Fetched before `GiveUp`, after which `m_SnapObject` may no longer lead to the nappy.
  Diapers& nappy = *m_SnapObject->GetComponent<Diapers>();
  GiveUp(*m_SnapObject);
  nappy.PackItUp();
  nappy.OrderObject(ZLayer::Idle);
  nappy.ApplyGravity(true);
}

DEFINE_TYPE(PampersSnapperHolder) {
  FIELD(m_Baby);
}

}  // namespace game
