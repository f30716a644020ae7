#pragma once

#include "game/world/mounts/mount_type.h"
#include "game/world/objects/gravity_object.h"

namespace game {

class CharacterTrigger;

/// A simpler mount that only code can put on: the triggers take `MountRefactor`s.
class Mount : public GravityObject {
 public:
  DECLARE_TYPE(Mount, GravityObject);

  void OnStart() override;
  virtual void ResetVisual(CharacterTrigger& trigger);
  virtual void ApplyMountVisual(CharacterTrigger& trigger);
  virtual void ApplyReversedMountVisual(CharacterTrigger& trigger);
  virtual void PlayMountSound() { PlaySound(PickSoundType::Hand); }

  bool m_IsMounted = false;
  MountType m_Type = MountType::Hat;
  Vec3 m_Position, m_Rotation, m_Scale{1};
  int m_InTriggerCount = 0;

 private:
  Vec3 m_StartRotation, m_StartScale;
};

}  // namespace game
