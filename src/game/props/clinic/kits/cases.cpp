/*
 * Packs marked tools into carrying cases, and switches the first-aid kit between a shut, carried
 * look and an open, lying one. A pressed tool that touches a case is offered through
 * `AddSnappEvent` once `CanTake` agrees, and `MoveToHolder` makes it a child of `Inside()` and
 * glides it to its marked place. Those children are the record of what is packed, which `OnStart`
 * and `ReleaseSnap` both read back. In the kit, `m_Open` drives the lid, the look and whether
 * tools are accepted.
 */
#include "game/props/clinic/kits/cases.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/props/clinic/kits/case_tools.h"
#include "game/world/audio/play_on.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kGlideTime = 0.4f;
/// The latch clicks when the lid has come down.
constexpr float kShutTime = 0.3f;

}  // namespace

DEFINE_TYPE(ToolCase) {}

void ToolCase::OnStart() {
  Base::OnStart();
  for (const auto& child : Inside().Children()) {
    if (const auto tool = MarkOf(*child)) SnapDelegate(*tool, true);
  }
}

void ToolCase::OnContactEnter(Collider& other) {
  const Handle<Snapper> tool = MarkOf(other.Owner());
  if (tool && tool->m_Pressed && CanTake(*tool)) AddSnappEvent(*tool);
}

// Refuses a tool that is already in this case, and a thing that the case itself is in, since
// packing that would make it a child of its own descendant.
bool ToolCase::CanTake(const Snapper& thing) const {
  return !thing.Owner().IsWithin(Owner()) && !Owner().IsWithin(thing.Owner());
}

void ToolCase::MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) {
  const InMedKitPosition& mark = *thing.GetComponent<InMedKitPosition>();
  // With the case at x = 2, a bottom centre at 0.5 and no offset, the tool goes to x = 1.5.
  const Vec3 place = Position() - mark.m_Bottom().m_Center + offset;
  thing.SetParent(Inside());
  const float seconds = fast ? 0 : kGlideTime;
  TweenPosition::Begin(thing, seconds, place, thing.Position(), {this, &ToolCase::PlaySnapSound},
                       UITweener::Method::EaseInOut)
      ->MoveWith(Inside());
  TweenRotation::Begin(thing, seconds, mark.m_RotateOffset);
}

void ToolCase::ReleaseSnap(Snapper& thing) {
  Base::ReleaseSnap(thing);
  // `m_SnapObject` names one tool though several may be packed, so the last marked child left
  // takes its place.
  for (const auto& child : Inside().Children()) {
    if (const auto left = MarkOf(*child)) m_SnapObject = left;
  }
  m_HoldingObject = static_cast<bool>(m_SnapObject);
}

DEFINE_TYPE(MedicineBag) {}

Handle<Snapper> MedicineBag::MarkOf(const SceneObject& thing) const {
  return thing.GetComponent<InMedicineBagPosition>();
}

DEFINE_TYPE(MedKitMount) {
  FIELD(m_MountObject);
  FIELD(m_UnMountObjects);
}

void MedKitMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  ShowCarried(true);
}

void MedKitMount::ShowCarried(bool carried) {
  m_MountObject->SetActive(carried);
  for (const auto& part : m_UnMountObjects) part->SetActive(!carried);
}

DEFINE_TYPE(MedKit) {
  FIELD(m_Open);
  FIELD(m_LiftedUp);
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
}

Handle<Snapper> MedKit::MarkOf(const SceneObject& thing) const {
  return thing.GetComponent<InMedKitPosition>();
}

void MedKit::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (!m_Open) LiftUp();
}

void MedKit::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  // A tap that is claimed by an event found here leaves the lid as it was.
  if (GetClosestEvent(GetComponent<InteractableObject>()->m_ExtraUpEvent, false, false)) return;
  m_Open = !m_Open;
  // Shutting does not bring back the carried look; the next press on the shut kit does that
  // through `ActionDown`.
  if (m_Open) LayDown();
  ShowLid();
  PlayOn(GetComponent<AudioSource>(), m_Open ? m_SoundOn : m_SoundOff, m_Open ? 0 : kShutTime);
}

void MedKit::LiftUp() {
  m_LiftedUp = true;
  GetComponent<MedKitMount>()->ShowCarried(true);
}

void MedKit::LayDown() {
  m_LiftedUp = false;
  GetComponent<MedKitMount>()->ShowCarried(false);
}

// Runs on activation too, so that the animator and the lid's collider agree with `m_Open` again.
void MedKit::ShowLid() {
  Owner().Find("TopScale/Top")->GetComponent<Animator>()->SetBool("Open", m_Open);
  Owner().Find("TopCollider")->SetActive(!m_Open);
}

}  // namespace game
