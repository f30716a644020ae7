/*
 * Steps a radio through its stations and an off state, keeping sound, sprites and flying notes in
 * line with one index.
 */
#include "game/props/everyday/reception/radio.h"

#include "engine/particles/particle_system.h"
#include "game/world/scenery/show_only.h"

namespace game {

DEFINE_TYPE(Radio) {
  FIELD(m_Sounds);
  FIELD(m_Colors);
  FIELD(m_SpritesOn);
  FIELD(m_SpritesOff);
  FIELD(m_Index);
}

void Radio::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
  if (const auto notes = Owner().Find("Particle2")) m_Particle = notes->GetComponent<ParticleSystem>();
  if (m_Particle) m_Particle->emission = false;
}

void Radio::OnActivated() {
  if (m_Audio && m_Index != kOff) PlayStation();
}

void Radio::ActionDown(Vec3 pointer) {
  PlaySound(CustomSoundType::RadioClick);
  // With three sounds the index runs from -1 to 0, 1 and 2; the next press makes it 3, which fails
  // the test, and SwitchOff sets it back to -1.
  ++m_Index < std::ssize(m_Sounds) ? PlayStation() : SwitchOff();
  ShowOnly(m_SpritesOn, m_Index);
  // When off, no `i` equals -1, so all the off sprites show.
  for (int i = 0; i < std::ssize(m_SpritesOff); ++i) m_SpritesOff[i]->SetEnabled(i != m_Index);
  Base::ActionDown(pointer);
}

void Radio::PlayStation() {
  m_Audio->SetClip(m_Sounds.at(m_Index));
  m_Audio->Play();
  if (!m_Particle) return;
  m_Particle->emission = true;
  m_Particle->start_color = m_Colors.at(m_Index);
}

void Radio::SwitchOff() {
  m_Index = kOff;
  m_Audio->Stop();
  if (m_Particle) m_Particle->emission = false;
}

}  // namespace game
