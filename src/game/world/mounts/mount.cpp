/*
 * Gives a mount its worn pose and later restores the rotation and scale noted in `OnStart`.
 * `m_IsMounted` is left to the caller.
 */
#include "game/world/mounts/mount.h"

#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"

namespace game {

DEFINE_TYPE(Mount) {
  FIELD(m_IsMounted);
  FIELD(m_Type);
  FIELD(m_Position);
  FIELD(m_Rotation);
  FIELD(m_Scale);
  FIELD(m_InTriggerCount);
}

void Mount::OnStart() {
  Base::OnStart();
  m_StartRotation = Owner().LocalEuler();
  m_StartScale = Owner().LocalScale();
}

void Mount::ResetVisual(CharacterTrigger& trigger) {
  // The mount takes over the wearer's floor and keeps its current local position.
  SetFloor(trigger.m_Parent->m_Floor());
  SetLocalPose(Owner(), Owner().LocalPosition(), m_StartRotation, m_StartScale);
}

void Mount::ApplyMountVisual(CharacterTrigger&) {
  PlayMountSound();
  SetLocalPose(Owner(), m_Position, m_Rotation, m_Scale);
}

void Mount::ApplyReversedMountVisual(CharacterTrigger&) {
  PlayMountSound();
  // A half turn about y: position (1, 2, 3) becomes (-1, 2, -3).
  SetLocalPose(Owner(), m_Position * Vec3(-1, 1, -1), m_Rotation + Vec3(0, 180, 0), m_Scale);
}

}  // namespace game
