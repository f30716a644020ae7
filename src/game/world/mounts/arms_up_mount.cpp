/*
 * Poses held-up things according to the hand that takes them.
 */
#include "game/world/mounts/arms_up_mount.h"

#include "game/world/characters/character_trigger.h"
#include "library/functional/log.h"

namespace game {

DEFINE_TYPE(ArmsUpMount) {
  FIELD(m_UseMirroring);
  FIELD(m_DontFlip);
}

void ArmsUpMount::ApplyMountVisual(CharacterTrigger& trigger) {
  // Only this exact name gets the mirror image. For others, `m_DontFlip` negates x, so a scale of
  // (2, 1, 1) becomes (-2, 1, 1).
  if (m_UseMirroring && trigger.Name() == "LeftArm3 1") return WearMirroredAs(trigger, m_Position);
  WearAs(trigger, m_Position, m_Rotation, m_DontFlip ? WithX(m_Scale, -m_Scale.x) : m_Scale);
}

DEFINE_TYPE(CustomArmsUpMount) {
  FIELD(m_CPosition);
  FIELD(m_CRotation);
  FIELD(m_CScale);
}

void CustomArmsUpMount::ApplyMountVisual(CharacterTrigger& trigger) {
  // Goes first, as it also marks the mount as worn; the right hand then replaces the pose.
  ApplyReversedMountVisual(trigger);
  if (trigger.m_HandLayer == CharacterTrigger::kRightHandLayer)
    SetLocalPose(Owner(), m_CPosition, m_CRotation, m_CScale);
  Log::Debug("rotate");
}

}  // namespace game
