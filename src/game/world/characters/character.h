#pragma once

#include <set>

#include "game/world/characters/condition_type.h"
#include "game/world/characters/expression_type.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/objects/recent_motion.h"

namespace engine {
class Animator;
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace game {

class CharacterTrigger;
class SickMode;
class SnapperHolder;
struct ClothesParameter;

/// A person. It swings from the finger (character_dragging.cpp), makes faces (character_expressions.cpp) and
/// is dressed (character_clothes.cpp); its `CharacterTrigger`s wear and hold things, and its `SickMode` ails.
class Character : public GravityObject {
 public:
  DECLARE_TYPE(Character, GravityObject);
  static constexpr int kNoClothes = -1;

  void OnCreate() override { SetParentForChildren(); }
  void OnStart() override;
  void OnActivated() override;
  void OnAnimationMove() override;

  Handle<SickMode> m_SickMode() const;
  bool IsSick() const;
  /// Does nothing unless this is what ails it.
  void Heal(ConditionType condition);
  /// The holder that it sits or lies in.
  Handle<SnapperHolder> Seat() const;

  // Poses

  /// Sets a bool of the body's animator, and sets it again after every visit to another floor.
  void SetAnimatorState(const std::string& name, bool value);
  /// Lets the body's animator rest if nothing needs it.
  void RecalculateAnimator(bool force);
  void SetClosedEyes(bool value);
  Animator& m_EyeAnimator();
  Animator& m_EmotionsPlayer();

  // Dragging

  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void SetLayerRecursively(Handle<SceneObject> object, int layer);

  // Expressions. `crumbs` tints the particles of `Eat`, unless it is clear.

  /// After a short breath. `Talk` and `Breath` always loop.
  void PlayFacialExpression(ExpressionType type, Color crumbs = Color::Clear(), bool loop = false);
  /// At once. `done` runs when the voice ends, but not for `Neutral`.
  void PlayFacialExpressionFast(ExpressionType type, Color crumbs = Color::Clear(), ActionDelegate done = {});
  void PlayVibratingFacialExpression(ExpressionType type);
  bool IsPlayingSound() const { return static_cast<bool>(m_AudioSource); }
  /// Also calls off a looping expression that has not begun yet.
  void StopSound();
  void PlayNoseSounds();

  // Clothes

  /// Shows the authored clothes, which are no objects.
  void ApplyClothes();
  /// Puts on a garment, and drops those that it replaces.
  void ApplyClothes(SceneObject& garment, const ClothesParameter& look);
  void ApplyUpper(SceneObject& garment, const ClothesParameter& look);
  void ApplyLower(SceneObject& garment, const ClothesParameter& look);
  /// These two drop the garment's object, if there is one, and leave its look on the body.
  void RemoveUpper() { TakeOff(std::exchange(m_UpperPart, nullptr)); }
  void RemoveLower() { TakeOff(std::exchange(m_LowerPart, nullptr)); }
  void TweenClothesDown(SceneObject& garment, Vec3 offset);

  bool m_IsPregnant = false;
  int m_IdleIndex = 0;  ///< Drawn at the start, unless it is -1.
  int m_YogaBallIndex = 0, m_YogaPoseIndex = 0;
  bool m_InGUI = false;              ///< It waits in the character strip.
  bool m_LockedAnimation = false;    ///< It takes no seat and no posing mount.
  std::string m_AnimationStateName;  ///< The pose that was set or cleared last.
  bool m_AnimationStateValue = false;

  float m_Volume = 0.8f;
  std::vector<std::shared_ptr<const Sprite>> m_MouthSprites;
  ExpressionType m_CurrentEmotion = ExpressionType::Neutral;
  Handle<SceneObject> m_AudioSource;  ///< The voice that is sounding.

  int m_ClothesUpperID = kNoClothes, m_ClothesLowerID = kNoClothes;  ///< Of those put on last.
  bool m_HasFullBody = false;
  Handle<SceneObject> m_UpperPart, m_LowerPart;  ///< The hidden garments; a full one is the upper.

  // Parts of the rig, from the start on
  Handle<Animator> m_Animator;
  Handle<CharacterTrigger> m_RightTrigger, m_LeftTrigger, m_BodyTrigger;
  Handle<SceneObject> m_Spine1, m_Spine2, m_Logos;
  Handle<SceneObject> m_BodySkin, m_Skirt, m_SkirtBone, m_BodySprite, m_BodySprite2;
  Handle<SceneObject> m_ArmRightSprite1, m_ArmRightSprite2, m_ArmLeftSprite1, m_ArmLeftSprite2;
  Handle<SceneObject> m_LegRightSprite1, m_LegRightSprite2, m_LegLeftSprite1, m_LegLeftSprite2;
  Handle<ParticleSystem> m_MouthParticle;

 private:
  void SetParentForChildren();
  void FindParts();
  void RestoreAnimators();
  Routine LateStart();

  /// Where the finger would have it, in the world or in the strip.
  Vec3 DragTarget(Vec3 pointer) const;
  Vec3 DragInStrip(Vec3 pointer);
  Vec3 DragInWorld(Vec3 pointer);
  bool HasFeetInStrip(Vec3 position) const;
  void ProcessDragging();
  void FadeDragLayer(float weight);
  Routine MoveToLayerWeight(float weight);
  void ShowSwing(float towards_weight);

  Routine DelayedExpression(ExpressionType type, Color crumbs, bool loop);
  Routine VibratingSound();
  Routine EatParticles(Color crumbs);
  /// Starts the expression's next clip and gives its length, if there is one.
  std::optional<float> Speak(ExpressionType type, float soft_volume, bool loop);
  void CarrySound(SceneObject& sound);
  void FadeVoiceWithDistance(ExpressionType type);
  void ShowExpression(ExpressionType type, Color crumbs);
  void ResetExpressionState(float delay, ActionDelegate done);

  void PutOn(SceneObject& garment);
  void TakeOff(Handle<SceneObject> garment);

  std::string upper_, lower_;    ///< The authored clothes by name, in place of their ids.
  std::set<std::string> poses_;  ///< The animator bools that are set.
  Handle<Animator> m_PrivateEyeAnimator, m_PrivateEmotionsPlayer;
  bool m_PrivateClosedEyes = false;
  RoutineHandle waiting_loop_;

  bool m_MovedToGame = false;  ///< It follows the finger; one in the strip must be pulled upwards first.
  RecentMotion m_HorizontalValues{10}, m_VertivalValues{10};
  Vec2 m_AnimationDragPower;
  float m_DragLayerWeight = 0;
  RoutineHandle drag_fade_;
  std::vector<Handle<SceneObject>> m_MountObjects;  ///< Those that get their own layer back after a press.
};

}  // namespace game
