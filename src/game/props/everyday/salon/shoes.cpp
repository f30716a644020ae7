/*
 * Splits a pair of shoes onto a character's two feet and puts it together again when it is taken
 * off. `Init` must record how the shoes sit in the pair before they move to the legs, since
 * `ResetVisual` restores them from those notes. The trigger supplies the legs, remembers the
 * current pair, and places a dropped pair beneath itself.
 */
#include "game/props/everyday/salon/shoes.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/world/app.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/gravity/zorder.h"

namespace game {
namespace {

// The pose is local, so it is set after the change of parent.
void StandIn(SceneObject& parent, SceneObject& shoe, Vec3 position, Vec3 rotation, Vec3 scale) {
  shoe.SetParent(parent);
  SetLocalPose(shoe, position, rotation, scale);
}

}  // namespace

DEFINE_TYPE(ShoeMount) {
  FIELD(m_LeftPosition);
  FIELD(m_LeftRotation);
  FIELD(m_LeftScale);
  FIELD(m_RightPosition);
  FIELD(m_RightRotation);
  FIELD(m_RightScale);
  FIELD(m_DeactivationObject);
  FIELD(m_SlideSound);
  FIELD(m_EnableParticles);
}

void ShoeMount::OnStart() {
  Base::OnStart();
  Init();
}

void ShoeMount::Init() {
  // Start, putting on and the trigger's preset can each come first. A later run would look for the
  // shoes in a pair that they may have left, so it returns at once.
  if (std::exchange(m_Initialized, true)) return;
  m_InitScale = m_LeftStartScale = m_RightStartScale = Vec3(rig::kWorldScale);
  m_LeftShoe = Owner().Find("Left");
  m_RightShoe = Owner().Find("Right");
  m_LeftStartPosition = m_LeftShoe->LocalPosition();
  m_LeftStartRotation = m_LeftShoe->LocalEuler();
  m_RightStartPosition = m_RightShoe->LocalPosition();
  m_RightStartRotation = m_RightShoe->LocalEuler();
}

void ShoeMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  // A pair can be put on before its own start, and the shoe handles are needed just below.
  Init();
  if (const auto steps = trigger.m_Parent->GetComponent<AudioSource>()) steps->SetClip(m_SlideSound);
  ShoeTrigger& feet = *trigger.GetComponent<ShoeTrigger>();
  StandIn(*feet.m_LeftLeg, *m_LeftShoe, m_LeftPosition, m_LeftRotation, m_LeftScale);
  StandIn(*feet.m_RightLeg, *m_RightShoe, m_RightPosition, m_RightRotation, m_RightScale);
  if (m_DeactivationObject) m_DeactivationObject->SetActive(false);
  // Reading the flag also sets it, so a pair that began silently celebrates from the second time
  // on.
  if (std::exchange(m_EnableParticles, true)) Celebrate();
  feet.m_CurrentShoe = this;
}

void ShoeMount::Celebrate() {
  PlaySound(CustomSoundType::SnapSound);
  CreateParticle(ParticleType::ClothesWear, Position() + Vec3(0, -0.4f, -1));
}

void ShoeMount::ResetVisual(CharacterTrigger& trigger) {
  GetComponent<Collider>()->SetEnabled(true);
  StandIn(Owner(), *m_LeftShoe, m_LeftStartPosition, m_LeftStartRotation, m_LeftStartScale);
  StandIn(Owner(), *m_RightShoe, m_RightStartPosition, m_RightStartRotation, m_RightStartScale);
  // A cast may have hidden the shoes.
  for (const auto& part : {m_LeftShoe, m_RightShoe, m_DeactivationObject}) {
    if (part) part->SetActive(true);
  }
  // The pair keeps its place but loses any rotation and scale from being worn, and is then lowered
  // by 0.6.
  SetLocalPose(Owner(), Owner().LocalPosition(), {}, Vec3(1));
  SetPosition(Position() - Vec3(0, 0.6f, 0));
  m_IsMounted = false;
  // Another pair may already be registered, and that entry must survive.
  if (ShoeTrigger& feet = *trigger.GetComponent<ShoeTrigger>(); feet.m_CurrentShoe == this)
    feet.m_CurrentShoe = nullptr;
}

DEFINE_TYPE(ShoeTrigger) {
  FIELD(m_CurrentShoe);
}

void ShoeTrigger::OnStart() {
  m_LeftLeg = Owner().Parent()->Find(rig::kLeftFoot);
  m_RightLeg = Owner().Parent()->Find(rig::kRightFoot);
  // The legs and the preset's poses are made ready before the base start, in case a pair is put on
  // there.
  if (const auto preset = m_MountedObject.As<ShoeMount>()) preset->Init();
  Base::OnStart();
}

void ShoeTrigger::TweenMountDown(SceneObject& thing, Vec3) {
  GravityObject& dropped = *thing.GetComponent<GravityObject>();
  // Subtracting the bottom's centre puts the underside, not the origin, 0.3 below the trigger.
  // With the trigger at height 2 and a bottom centre of -0.5, the pair goes to 2 - 0.3 + 0.5 =
  // 2.2.
  const Vec3 below = Position() - Vec3(0, 0.3f, 0) - dropped.m_Bottom().m_Center;
  CancelFall(thing);
  thing.SetPosition(App::Instance()->m_Zorder->GetOrderedPosition(below, ZLayer::Idle, m_Parent->m_Floor()));
  // The feet may be off the ground.
  dropped.ApplyGravity(false);
}

}  // namespace game
