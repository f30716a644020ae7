/*
 * Answers a press on an aquarium animal with a sound, particles or both, and sets the animator's
 * trigger "Hide". The handles that a press uses are looked up in OnStart(), so that has to run
 * first. The puffer hands its bubbles to a timed routine, the octopus fires its emitters at once,
 * and the small fish first asks its animator whether it is ready.
 */
#include "game/props/everyday/waiting_room/fish.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace game {

DEFINE_TYPE(FishMad) {
  FIELD(m_Animator);
  FIELD(m_ParticleTime);
}

void FishMad::OnStart() {
  Base::OnStart();
  bubbles_ = Owner().Find("Particle")->GetComponent<ParticleSystem>();
  m_Audio = GetComponent<AudioSource>();
  // An authored animator wins; the fish's own is only the fallback.
  if (!m_Animator) m_Animator = GetComponent<Animator>();
}

void FishMad::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  bubbling_.Start(*this, Emit(), LastingRoutine::OnReturn::Finish);
  m_Audio->Play();
  m_Animator->SetTrigger("Hide");
}

// Runs up to the wait at once and undoes both changes after it, so emission and speed must be set
// and restored in pairs. With m_ParticleTime at 1, the animator plays at 0.3 for a second, then at
// 1 again.
Routine FishMad::Emit() {
  constexpr float kSulkingSpeed = 0.3f;
  m_Animator->SetFloat("Speed", kSulkingSpeed);
  bubbles_->emission = true;
  co_await Seconds(m_ParticleTime);
  bubbles_->emission = false;
  m_Animator->SetFloat("Speed", 1);
}

DEFINE_TYPE(FishOctopus) {
  FIELD(m_Emitter);
  FIELD(m_Emitter2);
  FIELD(m_Emitter3);
}

void FishOctopus::OnStart() {
  Base::OnStart();
  m_Animator = GetComponent<Animator>();
}

void FishOctopus::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  for (const Handle<ParticleSystem>& emitter : {m_Emitter, m_Emitter2, m_Emitter3}) {
    if (emitter) emitter->Play();
  }
  m_Animator->SetTrigger("Hide");
  GetComponent<AudioSource>()->Play();
  PlaySound(CustomSoundType::Bubbles, 0.5f);
}

DEFINE_TYPE(FishSmall) {}

void FishSmall::OnStart() {
  Base::OnStart();
  m_Animator = GetComponent<Animator>();
}

void FishSmall::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // The check comes before the sound, so an ignored press is silent too.
  if (m_Animator->CurrentState() != "Idle") return;
  GetComponent<AudioSource>()->Play();
  m_Animator->SetTrigger("Hide");
}

}  // namespace game
