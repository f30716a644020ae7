/*
 * Ties sounds, particles and a tilt to a touch. Effects that last as long as the hold are switched
 * on in `ActionDown` and off in `ActionUp`, while the one-shot sounds start on a press or a tap
 * and need no release. Components fetched in `OnStart` are reused by the touch handlers.
 */
#include "game/props/clinic/behaviours/touch_effects.h"

#include "engine/math/random.h"
#include "game/world/audio/play_on.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(EnableAudioOnDown) {
  FIELD(m_Audio);
}

void EnableAudioOnDown::OnStart() {
  Base::OnStart();
  if (!m_Audio) m_Audio = GetComponent<AudioSource>();
}

void EnableAudioOnDown::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (m_Audio) m_Audio->SetEnabled(true);
}

void EnableAudioOnDown::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (m_Audio) m_Audio->SetEnabled(false);
}

DEFINE_TYPE(LoopSoundWhileDragging) {}

// The base class turns the audio on here and off in its `ActionUp`, so this class only has to
// steer `noise_`, which gets its starting position before `ActionStay` first makes it follow.
void LoopSoundWhileDragging::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  noise_.StartAt(Position());
}

void LoopSoundWhileDragging::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  if (m_Audio) noise_.Follow(Position(), *m_Audio);
}

DEFINE_TYPE(EmitParticlesOnDown) {
  FIELD(m_Particles);
}

void EmitParticlesOnDown::OnStart() {
  Base::OnStart();
  if (!m_Particles) m_Particles = GetComponent<ParticleSystem>();
}

void EmitParticlesOnDown::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // Only the emission flag changes. The system itself is neither played nor stopped here, unlike
  // in `DrippingObject`.
  if (m_Particles) m_Particles->emission = true;
}

void EmitParticlesOnDown::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (m_Particles) m_Particles->emission = false;
}

DEFINE_TYPE(SoundDownObject) {
  FIELD(m_Sound);
}

void SoundDownObject::ActionDown(Vec3 pointer) {
  PlaySound(m_Sound);
  Base::ActionDown(pointer);
}

DEFINE_TYPE(SoundObject) {}

void SoundObject::OnStart() {
  Base::OnStart();
  m_Source = GetComponent<AudioSource>();
}

void SoundObject::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_Source->Play();
}

DEFINE_TYPE(SoundOnClick) {
  FIELD(m_Sounds);
}

void SoundOnClick::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void SoundOnClick::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // An empty list plays nothing, as there would be no clip to pick.
  if (!m_Sounds.empty()) PlayOn(m_Audio, Random::Pick(m_Sounds));
}

DEFINE_TYPE(DrippingObject) {
  FIELD(m_Angle);
}

void DrippingObject::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  SetDripping(true);
}

void DrippingObject::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  SetDripping(false);
}

// Both directions end at a fixed angle about z: with `m_Angle` 35, a press turns the object to 35
// and a release to 0, in 0.2 seconds each, whatever rotation it had in the template.
void DrippingObject::SetDripping(bool dripping) {
  TweenRotation::Begin(Owner(), 0.2f, Vec3(0, 0, dripping ? m_Angle : 0));
  // Looked up at the first touch and then kept. Unless `m_Particles` is already set, the object
  // needs a child "Particle" with a particle system.
  if (!m_Particles) m_Particles = Owner().Find("Particle")->GetComponent<ParticleSystem>();
  dripping ? m_Particles->Play() : m_Particles->Stop();
}

}  // namespace game
