/*
 * Adds an animator pose to putting a mount on and taking it off. `SetAnimationState` is the
 * virtual step in between: the base passes the plain state name to `SetPose`, the mirrored mount
 * chooses a suffix by side. `MountToOtherHand` changes just the parent.
 */
#include "game/world/mounts/animating_mount.h"

#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/characters/rig.h"

namespace game {

DEFINE_TYPE(AnimatingMount) {
  FIELD(m_AnimationStateName);
  FIELD(m_LockingAnimation);
}

void AnimatingMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  SetAnimationState(trigger, true);
}

void AnimatingMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  SetAnimationState(trigger, false);
}

void AnimatingMount::SetAnimationState(CharacterTrigger& trigger, bool value) {
  SetPose(trigger, "", value);
}

void AnimatingMount::SetPose(CharacterTrigger& trigger, std::string_view suffix, bool value) const {
  // Without a state name the wearer's `m_LockedAnimation` is left alone too.
  if (m_AnimationStateName.empty()) return;
  trigger.m_Parent->SetAnimatorState(m_AnimationStateName + std::string(suffix), value);
  if (m_LockingAnimation) trigger.m_Parent->m_LockedAnimation = value;
}

DEFINE_TYPE(AnimatingMirrorMount) {
  FIELD(m_FlipHandSprite);
  FIELD(m_MirrorHand);
  FIELD(m_MirrorHealing);
}

void AnimatingMirrorMount::ApplyMountVisual(CharacterTrigger& trigger) {
  // Flips y and z for both sides, and the left one then has x flipped as well: (2, 3, 4) is worn
  // at (2, -3, -4) on the right and (-2, -3, -4) on the left.
  const Vec3 position = m_Position * Vec3(1, -1, -1);
  if (trigger.IsLeft()) {
    WearMirroredAs(trigger, position);
  } else {
    WearAs(trigger, position, m_Rotation, m_Scale);
  }
  trigger.m_Parent->Heal(trigger.IsLeft() ? m_HealingType : m_MirrorHealing);
  SetAnimationState(trigger, true);
  if (m_FlipHandSprite) trigger.FlipHand(true);
}

void AnimatingMirrorMount::ResetVisual(CharacterTrigger& trigger) {
  // The base calls the overridden `SetAnimationState`, so the same suffixed pose is switched off.
  Base::ResetVisual(trigger);
  if (m_FlipHandSprite) trigger.FlipHand(false);
}

void AnimatingMirrorMount::SetAnimationState(CharacterTrigger& trigger, bool value) {
  // With `m_MirrorHand` at `Right`, a right trigger gets the plain name and a left one gets
  // "_Mirror".
  SetPose(trigger, trigger.IsLeft() == (m_MirrorHand == MirrorHand::Left) ? "" : "_Mirror", value);
}

DEFINE_TYPE(MountToOtherHand) {
  FIELD(m_HandType);
}

void MountToOtherHand::SetParent(SceneObject& parent) {
  const bool left = m_HandType == HandType::Left;
  if (m_HandType == HandType::Both || parent.Name().find(left ? "Left" : "Right") != std::string::npos) {
    return Base::SetParent(parent);
  }
  // `parent` must sit under a `Character`, which may be inactive, and that character must have the
  // wanted hand with its trigger.
  const SceneObject& wearer = parent.GetComponentInParent<Character>(Inactive::Include)->Owner();
  m_OtherHand = wearer.Find(left ? rig::kLeftHand : rig::kRightHand)->GetComponent<CharacterTrigger>();
  Base::SetParent(m_OtherHand->Owner());
}

}  // namespace game
