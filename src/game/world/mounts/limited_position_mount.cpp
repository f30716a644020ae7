/*
 * Ties a wearer to a mount on a cable and sends the mount back to its starting place once it is
 * neither worn nor held. `OnCreate` records that place, so the mount has to begin under its
 * machine. Putting it on stops the return and forbids a change of floor; taking it off undoes
 * both.
 */
#include "game/world/mounts/limited_position_mount.h"

#include "engine/audio/audio_source.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/mounts/tether.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(LimitedPositionMount) {
  FIELD(m_MovingParent);
  FIELD(m_MountGroup);
}

void LimitedPositionMount::OnCreate() {
  Base::OnCreate();
  m_StartPosition = Owner().LocalPosition();
  m_TweenReturn = GetComponent<TweenLocalPosition>();
  m_Parent = Owner().Parent();
}

void LimitedPositionMount::OnActivated() {
  // The expression is played again when the object becomes active while worn.
  if (m_IsMounted && m_Trigger && m_Emotion != ExpressionType::Neutral)
    m_Trigger->m_Parent->PlayFacialExpression(m_Emotion);
}

void LimitedPositionMount::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (!m_IsMounted) EnableTweenReturn();
}

void LimitedPositionMount::EnableTweenReturn() {
  // The parent comes first, because `m_StartPosition` is local to it. This happens even without a
  // tween.
  Owner().SetParent(m_Parent);
  if (!m_TweenReturn) return;
  CancelFall(Owner());
  m_TweenReturn->RestartTo(m_StartPosition);
  PlaySound(CustomSoundType::SnapSound, m_TweenReturn->duration);
}

bool LimitedPositionMount::CanMount(CharacterTrigger& trigger) {
  const SceneObject* platform = &m_CameraControll().m_ElevatorCollider->Owner();
  // Compares direct parents only, so a wearer deeper below the platform is not caught here.
  if (trigger.m_Parent->Owner().Parent() == platform ||
      (m_MovingParent && m_MovingParent->Parent() == platform))
    return false;
  return Base::CanMount(trigger);
}

void LimitedPositionMount::ApplyMountVisual(CharacterTrigger& trigger) {
  // A return still under way would otherwise go on moving the mount away from its worn pose.
  if (m_TweenReturn) m_TweenReturn->SetEnabled(false);
  Base::ApplyMountVisual(trigger);
  m_CanChangeFloor = false;
  TieWearer(*trigger.m_Parent, *this);
  if (const auto sound = GetComponent<AudioSource>()) sound->Play();
}

void LimitedPositionMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  m_CanChangeFloor = true;
  UntieWearer(*trigger.m_Parent, *this);
  if (const auto sound = GetComponent<AudioSource>()) sound->Stop();
  // When a finger has pulled it off, the return waits for `ActionUp`, which finds it no longer
  // mounted.
  if (!m_Pressed) EnableTweenReturn();
}

DEFINE_TYPE(BreathMaskCar) {
  FIELD(m_Robot);
}

void BreathMaskCar::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  // The robot is optional, and is held to its floor just while the mask is worn.
  if (m_Robot) m_Robot->m_CanChangeFloor = false;
}

void BreathMaskCar::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  if (m_Robot) m_Robot->m_CanChangeFloor = true;
}

}  // namespace game
