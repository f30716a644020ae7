#pragma once

// Toys that set whoever gets them exercising.

#include "game/world/mounts/animating_mount.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

/// A pair of weights. It goes into the right hand, and its child "Weights2" into the left.
class WeightLiftingMount : public AnimatingMount {
 public:
  DECLARE_TYPE(WeightLiftingMount, AnimatingMount);

  void OnStart() override;
  void SetParent(SceneObject& trigger) override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

 private:
  Handle<SceneObject> m_ChildWeight;
  Vec3 m_ChildInitPosition, m_ChildInitRotation, child_init_scale_;
};

/// A toy that rides on the hips and moves by its own animator, whose bool "InHands" says that it is in use.
class SelfAnimating : public AnimatingMount {
 public:
  DECLARE_TYPE(SelfAnimating, AnimatingMount);

  void OnStart() override;
  void OnActivated() override;
  void SetParent(SceneObject& trigger) override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  bool m_LockAnimation = false;    ///< Meanwhile the wearer takes no seat and no other pose.
  bool m_DisablinAnimator = true;  ///< The animator runs only while the toy is in use.

 protected:
  virtual void SetInUse(bool in_use);
};

/// The hoop, which whirs while it is twirled and lies flat on the ground.
class Circle : public SelfAnimating {
 public:
  DECLARE_TYPE(Circle, SelfAnimating);

  void ActionDown(Vec3 pointer) override;
  void DropSound() override;

 protected:
  void SetInUse(bool in_use) override;
};

/// A shaker, which rattles in either hand.
class ShakerMount : public AnimatingMirrorMount {
 public:
  DECLARE_TYPE(ShakerMount, AnimatingMirrorMount);

  void OnActivated() override;
  void ActionUp(Vec3 pointer) override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  std::shared_ptr<AudioClip> m_MountSound;

 private:
  AudioSource& Source() const;
  void Rattle();
};

}  // namespace game
