#pragma once

#include "game/world/characters/character_trigger.h"
#include "game/world/mounts/mount_refactor.h"

namespace game {

/// A pair of shoes. Worn, its children "Left" and "Right" go onto the feet, and the pair itself stays at the
/// trigger for a finger to take off.
class ShoeMount : public MountRefactor {
 public:
  DECLARE_TYPE(ShoeMount, MountRefactor);

  void OnStart() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;
  /// Finds the shoes and notes how they stand in the pair. Only the first call counts.
  void Init();

  // Their poses on the feet
  Vec3 m_LeftPosition, m_LeftRotation, m_LeftScale{1};
  Vec3 m_RightPosition, m_RightRotation, m_RightScale{1};
  Handle<SceneObject> m_DeactivationObject;  ///< The box, which is hidden while they are worn.
  std::shared_ptr<AudioClip> m_SlideSound;   ///< For the wearer's audio source.
  bool m_EnableParticles = true;             ///< Without this, the first putting on is silent.

  Handle<SceneObject> m_LeftShoe, m_RightShoe;

 private:
  void Celebrate();

  bool m_Initialized = false;
  Vec3 m_LeftStartPosition, m_LeftStartRotation, m_LeftStartScale;
  Vec3 m_RightStartPosition, m_RightStartRotation, m_RightStartScale;
};

/// A character's feet.
class ShoeTrigger : public CharacterTrigger {
 public:
  DECLARE_TYPE(ShoeTrigger, CharacterTrigger);

  void OnStart() override;

  Handle<ShoeMount> m_CurrentShoe;  ///< The pair that is worn now, whose shoes a cast hides.
  Handle<SceneObject> m_LeftLeg, m_RightLeg;

 protected:
  void TweenMountDown(SceneObject& thing, Vec3 offset) override;
};

}  // namespace game
