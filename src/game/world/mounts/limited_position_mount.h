#pragma once

#include "game/world/mounts/mount_refactor.h"

namespace game {

class Character;
class TweenLocalPosition;

/// A mount on a cable. Its wearer stays within its `m_Radius` of its `m_CenterObj`; let go, it springs back
/// to its machine by its own `TweenLocalPosition`.
class LimitedPositionMount : public MountRefactor {
 public:
  DECLARE_TYPE(LimitedPositionMount, MountRefactor);

  void OnCreate() override;
  void OnActivated() override;
  void ActionUp(Vec3 pointer) override;
  bool CanMount(CharacterTrigger& trigger) override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  Handle<SceneObject> m_MovingParent;  ///< While this stands in the elevator, nobody can wear the mount.
  std::string m_MountGroup;            ///< Mounts of one group can be worn together.

 protected:
  void EnableTweenReturn();

  Handle<SceneObject> m_Parent;  ///< Its machine.
  Vec3 m_StartPosition;
  Handle<TweenLocalPosition> m_TweenReturn;
};

/// A breathing mask that keeps the robot that carries it on its floor.
class BreathMaskCar : public LimitedPositionMount {
 public:
  DECLARE_TYPE(BreathMaskCar, LimitedPositionMount);

  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  Handle<GravityObject> m_Robot;
};

}  // namespace game
