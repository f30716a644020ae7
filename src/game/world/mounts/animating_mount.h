#pragma once

#include "game/world/mounts/mount_refactor.h"

namespace game {

/// A mount that puts its wearer into a pose.
class AnimatingMount : public MountRefactor {
 public:
  DECLARE_TYPE(AnimatingMount, MountRefactor);

  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;
  virtual void SetAnimationState(CharacterTrigger& trigger, bool value);

  std::string m_AnimationStateName;  ///< A bool of the wearer's animator.
  bool m_LockingAnimation = false;   ///< Meanwhile the wearer takes no seat and no other pose.

 protected:
  void SetPose(CharacterTrigger& trigger, std::string_view suffix, bool value) const;
};

/// A posing mount that fits either side. On the other side than `m_MirrorHand` its pose's name ends in
/// "_Mirror".
class AnimatingMirrorMount : public AnimatingMount {
 public:
  DECLARE_TYPE(AnimatingMirrorMount, AnimatingMount);
  enum class MirrorHand { Left, Right };

  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;
  void SetAnimationState(CharacterTrigger& trigger, bool value) override;

  bool m_FlipHandSprite = false;
  MirrorHand m_MirrorHand = MirrorHand::Right;
  ConditionType m_MirrorHealing = ConditionType::None;  ///< On the right; `m_HealingType` is for the left.
};

/// A posing mount that ends up in one particular hand, whichever it is given to.
class MountToOtherHand : public AnimatingMount {
 public:
  DECLARE_TYPE(MountToOtherHand, AnimatingMount);
  enum class HandType { Both, Left, Right };

  void SetParent(SceneObject& parent) override;

  HandType m_HandType = HandType::Both;

 private:
  Handle<CharacterTrigger> m_OtherHand;
};

}  // namespace game
