/*
 * Sets up a person's rig and keeps its animators in the right state. OnStart finds the parts,
 * dresses the body and registers the character; OnActivated repeats only what the animators have
 * lost. The fields and poses_ are the lasting record from which RestoreAnimators sets the
 * animators again, so a state set on an animator alone does not survive a change of floor.
 */
#include "game/world/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/world/app.h"
#include "game/world/characters/char_repositioning.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/characters/mouths.h"
#include "game/world/characters/rig.h"
#include "game/world/holders/snapper_holder.h"

namespace game {

DEFINE_TYPE(Character) {
  FIELD(m_IsPregnant);
  FIELD(m_IdleIndex);
  FIELD(m_YogaBallIndex);
  FIELD(m_YogaPoseIndex);
  FIELD(m_InGUI);
  FIELD(m_LockedAnimation);
  FIELD(m_AnimationStateName);
  FIELD(m_AnimationStateValue);
  FIELD(m_Volume);
  FIELD(m_MouthSprites);
  FIELD(m_CurrentEmotion);
  FIELD(m_ClothesUpperID);
  FIELD(m_ClothesLowerID);
  FIELD(upper_);
  FIELD(lower_);
  FIELD(m_HasFullBody);
  FIELD(m_UpperPart);
  FIELD(m_LowerPart);
  OPERATION(PlayNoseSounds);
}

void Character::SetParentForChildren() {
  // Inactive children count too, as a trigger may be switched on later and needs its parent then.
  for (const auto& trigger : GetComponentsInChildren<CharacterTrigger>(Inactive::Include))
    trigger->m_Parent = this;
}

void Character::OnStart() {
  Base::OnStart();
  // A model that only wears things has no body to animate.
  if (GetComponent<HatTrigger>()) return;
  // Comes first, since the steps below use m_Animator and the body's parts.
  FindParts();
  if (m_IdleIndex != -1) m_IdleIndex = Random::Range(0, 4);
  m_Animator->SetInteger("IdleIndex", m_IdleIndex);
  ApplyClothes();
  StartRoutine(LateStart());
  App::Instance()->m_CharRepositioning->RegisterCharacter(*this);
  if (const auto sick_mode = m_SickMode()) sick_mode->Init();
}

// The spine, the limbs, the hands, the head with its mouth and the body's trigger must exist under
// these names, as their results are used at once. The skin, the skirt and the body's sprites are
// merely stored.
void Character::FindParts() {
  const SceneObject& body = Owner();
  m_Animator = GetComponent<Animator>();
  m_RightTrigger = body.Find(rig::kRightHand)->GetComponent<CharacterTrigger>();
  m_LeftTrigger = body.Find(rig::kLeftHand)->GetComponent<CharacterTrigger>();
  m_BodyTrigger = body.Find("BodyTrigger")->GetComponent<CharacterTrigger>();
  m_Spine1 = body.Find("Body1/Spine1");
  m_Spine2 = m_Spine1->Find("Spine2");
  m_Logos = m_Spine2->Find("LogoPositions");
  m_BodySkin = body.Find("Body0");
  m_Skirt = body.Find("Skirt");
  m_SkirtBone = body.Find("Body1/BodySkirt");
  m_BodySprite = body.Find("Body1/BodySprite");
  m_BodySprite2 = body.Find("Body1/BodySprite2");
  m_ArmRightSprite1 = body.Find(rig::kRightUpperArm)->Find("RightSprite1");
  m_ArmRightSprite2 = body.Find(rig::kRightForearm)->Find("RightSprite2");
  m_ArmLeftSprite1 = body.Find(rig::kLeftUpperArm)->Find("LeftSprite1");
  m_ArmLeftSprite2 = body.Find(rig::kLeftForearm)->Find("LeftSprite2");
  m_LegRightSprite1 = body.Find(rig::kRightThigh)->Find("RightSprite1");
  m_LegRightSprite2 = body.Find(rig::kRightShin)->Find("RightSprite2");
  m_LegLeftSprite1 = body.Find(rig::kLeftThigh)->Find("LeftSprite1");
  m_LegLeftSprite2 = body.Find(rig::kLeftShin)->Find("LeftSprite2");
  // Asking for the emotions player also links the mouth to this character.
  m_MouthParticle = m_EmotionsPlayer().Owner().Find("Particle_eating")->GetComponent<ParticleSystem>();
}

void Character::OnActivated() {
  // Empty before OnStart, which does this work itself, and on models that only wear things.
  if (!m_Animator) return;
  RestoreAnimators();
  StartRoutine(LateStart());
}

/// Animators forget everything while their floor is hidden.
void Character::RestoreAnimators() {
  // The animator's layer weights are gone, so the remembered one must match.
  m_DragLayerWeight = 0;
  m_Animator->SetInteger("IdleIndex", m_IdleIndex);
  m_Animator->SetInteger("YogaBallIndex", m_YogaBallIndex);
  m_Animator->SetInteger("YogaPoseIndex", m_YogaPoseIndex);
  if (IsSick()) {
    // The index counts from 0, one below the enum: a type of value 3 gives 2. IsSick has made sure
    // that there is a SickMode.
    m_Animator->SetInteger("SickIndex", static_cast<int>(m_SickMode()->m_SickType) - 1);
    m_EmotionsPlayer().SetFloat("Sickness", 1);
  }
  SetClosedEyes(IsSick() || m_PrivateClosedEyes);
  // All poses that are on, not just the last one, which is all that m_AnimationStateName knows.
  for (const std::string& pose : poses_) m_Animator->SetBool(pose, true);
}

/// So that no two people blink in step.
Routine Character::LateStart() {
  m_EyeAnimator().SetEnabled(false);
  co_await Seconds(Random::Range(0.1f, 0.7f));
  m_EyeAnimator().SetEnabled(true);
  m_EyeAnimator().speed = Random::Range(0.85f, 1.1f);
  // Forced, so the body's animator runs after each start or return even without a pose.
  RecalculateAnimator(true);
}

void Character::OnAnimationMove() {
  if (!m_IsPregnant || !m_Spine1) return;
  // Spine2 is a child of Spine1, so the scales multiply: 1.2 times 0.8 leaves 0.96 for what hangs
  // below, and the belly alone looks larger.
  m_Spine1->SetLocalScale(Vec3(1.2f));
  m_Spine2->SetLocalScale(Vec3(0.8f));
}

Handle<SickMode> Character::m_SickMode() const {
  return GetComponent<SickMode>();
}

bool Character::IsSick() const {
  const Handle<SickMode> sick_mode = m_SickMode();
  return sick_mode && sick_mode->m_IsSick;
}

void Character::Heal(ConditionType condition) {
  if (const auto sick_mode = m_SickMode()) sick_mode->Heal(condition);
}

Handle<SnapperHolder> Character::Seat() const {
  const Handle<Snapper> snapper = GetComponent<Snapper>();
  // Null both without a Snapper and when it is in no holder.
  return snapper ? snapper->Holder() : nullptr;
}

void Character::SetAnimatorState(const std::string& name, bool value) {
  if (name.empty()) return;
  // A pose may be set before OnStart has found the parts.
  if (!m_Animator) m_Animator = GetComponent<Animator>();
  m_Animator->SetBool(name, value);
  // Kept when a pose is cleared too, so RecalculateAnimator still counts the animator as needed.
  m_AnimationStateName = name;
  m_AnimationStateValue = value;
  if (value) {
    poses_.insert(name);
  } else {
    poses_.erase(name);
  }
  RecalculateAnimator(false);
}

void Character::RecalculateAnimator(bool force) {
  if (!m_Animator) return;
  // Any weight on a layer from the pose layer to the drag layer keeps the animator on, so one that
  // is still fading out at 0.1 is not cut short.
  bool needed = force || !m_AnimationStateName.empty();
  for (int layer = rig::kPoseLayer; layer <= rig::kDragLayer; ++layer)
    needed |= m_Animator->LayerWeight(layer) > 0;
  m_Animator->SetEnabled(needed);
}

void Character::SetClosedEyes(bool value) {
  m_EyeAnimator().SetBool("InverseBlinking", value);
  m_EyeAnimator().SetBool("Sick", IsSick());
  // Remembered for RestoreAnimators, which closes the eyes again after a change of floor.
  m_PrivateClosedEyes = value;
}

Animator& Character::m_EyeAnimator() {
  // Looked up on first use, so callers need not wait for OnStart.
  if (!m_PrivateEyeAnimator)
    m_PrivateEyeAnimator = Owner().Find(rig::kHead)->Find("Eyes")->GetComponent<Animator>();
  return *m_PrivateEyeAnimator;
}

Animator& Character::m_EmotionsPlayer() {
  if (!m_PrivateEmotionsPlayer) {
    const SceneObject& mouth = *Owner().Find(rig::kHead)->Find("Mouth");
    m_PrivateEmotionsPlayer = mouth.GetComponent<Animator>();
    // Done once, with the first lookup; until then the mouth does not know its character.
    mouth.GetComponent<CharacterMouth>()->m_Character = this;
  }
  return *m_PrivateEmotionsPlayer;
}

}  // namespace game
