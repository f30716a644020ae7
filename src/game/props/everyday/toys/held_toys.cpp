/*
 * Fits toys to the character who gets them and runs their animation and sound while they are worn.
 * ApplyMountVisual starts the effects and ResetVisual undoes them, while SetParent picks the body
 * part below the trigger's parent. Effects that stop when the toy is deactivated are started again
 * in OnActivated if it is still mounted.
 */
#include "game/props/everyday/toys/held_toys.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/characters/rig.h"

namespace game {

DEFINE_TYPE(WeightLiftingMount) {}

void WeightLiftingMount::OnStart() {
  Base::OnStart();
  m_ChildWeight = Owner().Find("Weights2");
  m_ChildInitPosition = m_ChildWeight->LocalPosition();
  m_ChildInitRotation = m_ChildWeight->LocalEuler();
  child_init_scale_ = m_ChildWeight->LocalScale();
}

void WeightLiftingMount::SetParent(SceneObject& trigger) {
  Owner().SetParent(trigger.Parent()->Find(rig::kRightHand));
  m_ChildWeight->SetParent(trigger.Parent()->Find(rig::kLeftHand));
}

void WeightLiftingMount::ApplyMountVisual(CharacterTrigger& trigger) {
  SetAnimationState(trigger, true);
  WearAs(trigger, m_Position, m_Rotation, m_Scale);
  // The left hand mirrors the right: a position of (0.2, 0.1, 0) becomes (-0.2, 0.1, 0) for the
  // second weight.
  SetLocalPose(*m_ChildWeight, WithX(m_Position, -m_Position.x), m_Rotation, m_Scale);
}

void WeightLiftingMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  // The parent comes first, because the saved pose is relative to the toy and not to the hand.
  m_ChildWeight->SetParent(Owner());
  SetLocalPose(*m_ChildWeight, m_ChildInitPosition, m_ChildInitRotation, child_init_scale_);
}

DEFINE_TYPE(SelfAnimating) {
  FIELD(m_LockAnimation);
  FIELD(m_DisablinAnimator);
}

void SelfAnimating::OnStart() {
  Base::OnStart();
  // Brings the animator in line with the mounted state from the start. The call is virtual, so for
  // a Circle it settles the sound as well.
  SetInUse(m_IsMounted);
}

/// Its animator and its sound have stopped while the floor was hidden.
void SelfAnimating::OnActivated() {
  if (m_IsMounted) SetInUse(true);
}

void SelfAnimating::SetParent(SceneObject& trigger) {
  Owner().SetParent(trigger.Parent()->Find("Body1"));
}

void SelfAnimating::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  if (m_LockAnimation) trigger.m_Parent->m_LockedAnimation = true;
  SetInUse(true);
}

void SelfAnimating::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  SetInUse(false);
  if (m_LockAnimation) trigger.m_Parent->m_LockedAnimation = false;
}

void SelfAnimating::SetInUse(bool in_use) {
  Animator& animator = *GetComponent<Animator>();
  if (m_DisablinAnimator) animator.SetEnabled(in_use);
  animator.SetBool("InHands", in_use);
}

DEFINE_TYPE(Circle) {}

void Circle::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Owner().SetLocalScale(Vec3(1));
}

void Circle::DropSound() {
  Base::DropSound();
  // Flattened to 0.6 of its height when it drops; the next press restores the full scale.
  Owner().SetLocalScale({1, 0.6f, 1});
}

void Circle::SetInUse(bool in_use) {
  Base::SetInUse(in_use);
  AudioSource& whirr = *GetComponent<AudioSource>();
  in_use ? whirr.Play() : whirr.Stop();
}

DEFINE_TYPE(ShakerMount) {
  FIELD(m_MountSound);
}

void ShakerMount::OnActivated() {
  if (m_IsMounted) Rattle();
}

void ShakerMount::ActionUp(Vec3 pointer) {
  // Stopped before the base handles the release, since a mounting made in there starts the rattle,
  // which a later stop would silence.
  Source().Stop();
  Base::ActionUp(pointer);
}

void ShakerMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  Rattle();
}

void ShakerMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  Source().Stop();
}

AudioSource& ShakerMount::Source() const {
  return *GetComponent<AudioSource>();
}

void ShakerMount::Rattle() {
  // Volume, pitch and clip are set each time, so the rattle does not depend on what the source
  // last played.
  Source().SetVolume(1);
  Source().SetPitch(1);
  Source().SetClip(m_MountSound);
  Source().Play();
}

}  // namespace game
