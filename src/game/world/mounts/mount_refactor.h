#pragma once

#include "game/world/characters/condition_type.h"
#include "game/world/characters/expression_type.h"
#include "game/world/mounts/mount_type.h"
#include "game/world/objects/custody.h"
#include "game/world/objects/gravity_object.h"

namespace game {

class CharacterTrigger;

/// A thing that a character wears or holds. The `CharacterTrigger` decides when; this says how it then looks
/// and what it does to the wearer.
class MountRefactor : public GravityObject, public IKeeper {
 public:
  DECLARE_TYPE(MountRefactor, GravityObject);

  void OnCreate() override;
  void OnStart() override;
  void LetGoOf(SceneObject& thing) override;

  virtual void SetParent(SceneObject& parent) { Owner().SetParent(parent); }
  virtual bool CanMount(CharacterTrigger& /*trigger*/) { return true; }
  virtual void ApplyMountVisual(CharacterTrigger& trigger);
  /// The worn pose seen from behind. It heals nothing.
  virtual void ApplyReversedMountVisual(CharacterTrigger& trigger);
  /// Restores the rotation and the scale; the position is the trigger's business.
  virtual void ResetVisual(CharacterTrigger& trigger);
  virtual void MountSound();
  virtual void MountEffect();

  MountType m_Type = MountType::Hat;
  Vec3 m_Position, m_Rotation, m_Scale{1};  ///< Its local pose when worn.
  std::string m_CustomParentPath;           ///< The wearer's bone that it goes on, if not the trigger.
  bool m_CanUnmount = true;                 ///< Otherwise it cannot be touched while worn.
  ExpressionType m_Emotion = ExpressionType::Neutral;
  bool m_CanKillMyAnim = false;  ///< Taking it off ends the wearer's expression.
  ConditionType m_HealingType = ConditionType::None;
  bool m_HasEffect = false;
  ParticleType m_EffectType = ParticleType::ClothesWear;
  bool m_HasMountSound = false;
  CustomSoundType m_SoundType = CustomSoundType::Null;
  // Its look when taken off, for one that is authored on a wearer.
  bool m_UseManualInitScale = false, m_UseManualInitRotation = false;
  Vec3 m_ManualInitScale, m_ManualInitRotation;

  bool m_IsMounted = false;
  Handle<CharacterTrigger> m_Trigger;  ///< Set by `ApplyMountVisual`, though not by every subclass's.
  Handle<CharacterTrigger> worn_on;    ///< Kept by the trigger itself.
  bool ties_wearer = false;            ///< Kept by `TieWearer` and `UntieWearer`: its cord holds the wearer.

 protected:
  /// Does nothing for a mount that can be taken off.
  void EnableColliders(bool value);
  /// Marks it as worn in this local pose.
  void WearAs(CharacterTrigger& trigger, Vec3 position, Vec3 rotation, Vec3 scale);
  /// The same, flipped from right to left.
  void WearMirroredAs(CharacterTrigger& trigger, Vec3 position);

  Vec3 m_InitRotation, m_InitScale;
};

/// Glasses, which sit at the height of the wearer's eyes.
class GlassesMount : public MountRefactor {
 public:
  DECLARE_TYPE(GlassesMount, MountRefactor);

  void SetParent(SceneObject& head) override { Base::SetParent(*head.Find("Eyes")); }
  void ApplyMountVisual(CharacterTrigger& trigger) override;
};

}  // namespace game
