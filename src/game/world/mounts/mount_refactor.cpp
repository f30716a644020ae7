/*
 * Switches a mount between its worn and its taken-off look. The `ApplyMountVisual` variants lead
 * to `WearAs`, apart from the one for glasses, and `ResetVisual` undoes it. Colliders follow along
 * only for mounts that cannot be taken off.
 */
#include "game/world/mounts/mount_refactor.h"

#include "engine/physics/collider.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"

namespace game {

DEFINE_TYPE(MountRefactor) {
  FIELD(m_Type);
  FIELD(m_Position);
  FIELD(m_Rotation);
  FIELD(m_Scale);
  FIELD(m_CustomParentPath);
  FIELD(m_CanUnmount);
  FIELD(m_Emotion);
  FIELD(m_CanKillMyAnim);
  FIELD(m_HealingType);
  FIELD(m_HasEffect);
  FIELD(m_EffectType);
  FIELD(m_HasMountSound);
  FIELD(m_SoundType);
  FIELD(m_UseManualInitScale);
  FIELD(m_UseManualInitRotation);
  FIELD(m_ManualInitScale);
  FIELD(m_ManualInitRotation);
  FIELD(m_IsMounted);
  FIELD(m_Trigger);
}

// These values are what `ResetVisual` restores, unless `OnStart` replaces them with the manual
// ones.
void MountRefactor::OnCreate() {
  m_InitRotation = Owner().LocalEuler();
  m_InitScale = Owner().LocalScale();
}

void MountRefactor::OnStart() {
  Base::OnStart();
  if (m_UseManualInitScale) m_InitScale = m_ManualInitScale;
  if (m_UseManualInitRotation) m_InitRotation = m_ManualInitRotation;
}

void MountRefactor::LetGoOf(SceneObject& thing) {
  // Reacts only to its own object and only while a trigger has it; the trigger then does the
  // releasing.
  if (&thing == &Owner() && worn_on) worn_on->ReleaseObject(this, true);
}

void MountRefactor::WearAs(CharacterTrigger& trigger, Vec3 position, Vec3 rotation, Vec3 scale) {
  m_Trigger = trigger;
  m_IsMounted = true;
  SetLocalPose(Owner(), position, rotation, scale);
  EnableColliders(false);
}

void MountRefactor::WearMirroredAs(CharacterTrigger& trigger, Vec3 position) {
  // Mirrors across x: position (2, 1, 0) becomes (-2, 1, 0), a z rotation of 30 becomes -30, and
  // the negative x scale flips the picture.
  WearAs(trigger, WithX(position, -position.x), WithZ(m_Rotation, -m_Rotation.z), WithX(m_Scale, -m_Scale.x));
}

void MountRefactor::ApplyMountVisual(CharacterTrigger& trigger) {
  WearAs(trigger, m_Position, m_Rotation, m_Scale);
  trigger.m_Parent->Heal(m_HealingType);
}

void MountRefactor::ApplyReversedMountVisual(CharacterTrigger& trigger) {
  WearAs(trigger, m_Position * Vec3(-1, 1, -1), m_Rotation + Vec3(0, 180, 0), m_Scale);
}

void MountRefactor::ResetVisual(CharacterTrigger&) {
  m_Trigger = nullptr;
  m_IsMounted = false;
  // The local position is passed back unchanged, so a trigger that moves the mount is not
  // overruled.
  SetLocalPose(Owner(), Owner().LocalPosition(), m_InitRotation, m_InitScale);
  EnableColliders(true);
}

void MountRefactor::MountSound() {
  if (m_HasMountSound) PlaySound(m_SoundType);
}

void MountRefactor::MountEffect() {
  if (m_HasEffect) CreateParticle(m_EffectType, Position() + Vec3(0, 0, -0.1f));
}

void MountRefactor::EnableColliders(bool value) {
  // A removable mount keeps its colliders as they are, so that it can still be touched while worn.
  if (m_CanUnmount) return;
  for (const auto& collider : GetComponents<Collider>()) collider->SetEnabled(value);
}

DEFINE_TYPE(GlassesMount) {}

// Sets neither `m_Trigger` nor any healing. `SetParent` must have run before, because the eye
// height is read from "EyesOpen" under the new parent, and it replaces the y of `m_Position`.
void GlassesMount::ApplyMountVisual(CharacterTrigger&) {
  m_IsMounted = true;
  const float eye_level = Owner().Parent()->Find("EyesOpen")->LocalPosition().y;
  SetLocalPose(Owner(), WithY(m_Position, eye_level), m_Rotation, m_Scale);
  EnableColliders(false);
}

}  // namespace game
