/*
 * Keeps a sitter's typing in step with the lid and the chair. The chair sets m_SittingCharacter
 * and a click flips m_Open, and both then go through EnableParticles, which switches the
 * animation, its lock, the particles and the sound together.
 */
#include "game/props/everyday/reception/laptop.h"

#include "engine/particles/particle_system.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(Laptop) {
  FIELD(m_Open);
  FIELD(m_RotateTween);
  FIELD(m_SoundOpen);
  FIELD(m_SoundClose);
  FIELD(m_Particle);
  FIELD(m_SittingCharacter);
}

void Laptop::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void Laptop::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_Open = !m_Open;
  PlaySound(m_Open ? m_SoundOpen : m_SoundClose);
  m_RotateTween->Play(m_Open);
  EnableParticles(m_Open);
}

void Laptop::EnableParticles(bool typing) {
  // Only starting needs an open lid. A stop must pass, because ActionClick has already cleared
  // m_Open when it asks for one.
  if (!m_SittingCharacter || (typing && !m_Open)) return;
  m_SittingCharacter->SetAnimatorState("Keyboard", typing);
  m_SittingCharacter->m_LockedAnimation = m_Particle->emission = typing;
  typing ? m_Audio->Play() : m_Audio->Stop();
}

DEFINE_TYPE(ChairSnapperLaptop) {
  FIELD(m_Laptop);
}

void ChairSnapperLaptop::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  m_Laptop->m_SittingCharacter = thing.GetComponent<Character>();
  m_Laptop->EnableParticles(true);
}

void ChairSnapperLaptop::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  // This has to come before the sitter is cleared, since EnableParticles does nothing without one.
  m_Laptop->EnableParticles(false);
  m_Laptop->m_SittingCharacter = nullptr;
}

}  // namespace game
