/*
 * Gives each person who sits down on the yoga ball or the carpet the next pose in turn.
 * TakeNextPose moves m_Random on, shows it through the occupant's animator and fits the collider
 * to the pose, which OnReleased undoes. The ball also animates itself under the weight, while the
 * carpet handles eyes, sound and particles. Apart from the seats, YogaBall picks the way it falls
 * by its height.
 */
#include "game/props/everyday/gym/yoga.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"

namespace game {

DEFINE_TYPE(YogaSnapper) {
  FIELD(m_ColliderSettings);
}

int YogaSnapper::TakeNextPose(const Snapper& occupant, std::string_view parameter) {
  // With no settings there is no pose to go on to, and the modulo below would divide by zero.
  if (m_ColliderSettings.empty()) return m_Random;
  // The poses come in order, not at random: with three settings the index runs 1, 2, 0, 1, since
  // it starts from 0.
  m_Random = (m_Random + 1) % std::ssize(m_ColliderSettings);
  occupant.GetComponent<Animator>()->SetInteger(parameter, m_Random);
  m_InitColliderSettings.Apply(occupant, m_ColliderSettings[m_Random]);
  return m_Random;
}

void YogaSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  // Without settings no collider was swapped, so there is nothing to restore.
  if (!m_ColliderSettings.empty()) m_InitColliderSettings.Restore(thing);
}

DEFINE_TYPE(YogaBallSnapper) {}

void YogaBallSnapper::OnActivated() {
  m_Animator = Owner().Parent()->GetComponent<Animator>();
  m_Animator->SetBool("Snapper", m_HoldingObject);
}

void YogaBallSnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  m_Animator->SetBool("Snapper", true);
  thing.GetComponent<Character>()->m_YogaBallIndex = TakeNextPose(thing, "YogaBallIndex");
}

void YogaBallSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  m_Animator->SetBool("Snapper", false);
}

DEFINE_TYPE(YogaCarpetSnapper) {
  FIELD(m_Particle);
}

void YogaCarpetSnapper::OnStart() {
  m_Audio = GetComponent<AudioSource>();
  Base::OnStart();
}

void YogaCarpetSnapper::OnActivated() {
  if (!m_Audio) return;
  m_HoldingObject ? m_Audio->Play() : m_Audio->Stop();
}

void YogaCarpetSnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  Character& yogi = *thing.GetComponent<Character>();
  yogi.m_YogaPoseIndex = TakeNextPose(thing, "YogaPoseIndex");
  yogi.SetClosedEyes(true);
}

void YogaCarpetSnapper::PlaySnapSound() {
  Base::PlaySnapSound();
  const Handle<Character> yogi = PatientOf(this);
  // Poses other than 1 and 2 stop here, as does an empty carpet, with just the base's snap sound.
  if (!yogi || (m_Random != 1 && m_Random != 2)) return;
  m_Audio->Play();
  m_Particle->SetPosition(yogi->Owner().Find(rig::kHead)->Position() + Vec3(0, 0.15f, -0.1f));
  m_Particle->emission = true;
}

void YogaCarpetSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  Character& yogi = *thing.GetComponent<Character>();
  yogi.SetClosedEyes(yogi.IsSick());  // The sick keep their heavy eyelids.
  yogi.PlayFacialExpression(ExpressionType::Neutral);
  m_Particle->Owner().SetParent(Owner());
  m_Particle->emission = false;
  m_Audio->Stop();
}

DEFINE_TYPE(YogaBall) {}

void YogaBall::ApplyGravity(bool with_sound) {
  constexpr float kLeastBouncingDrop = 1.3f;
  if (m_DisabledGravity) return;
  // A drop of 1.2 eases in, while one of exactly 1.3 already bounces.
  m_FallMethod =
      GetGroundDistance() < kLeastBouncingDrop ? UITweener::Method::EaseIn : UITweener::Method::BounceIn;
  Base::ApplyGravity(with_sound);
}

}  // namespace game
