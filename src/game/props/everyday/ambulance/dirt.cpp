/*
 * Puts dirt on randomly chosen spots and lets a cleaning contact fade it. DirtPositions shuffles
 * the indexes of its spots and gives each empty slot the spot at its own place in that order. Dirt
 * lowers the alpha of its parent's sprite and destroys that object at zero, which frees the slot
 * for the next refill.
 */
#include "game/props/everyday/ambulance/dirt.h"

#include <numeric>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/clock.h"
#include "game/world/scenery/shuffle_list.h"
#include "game/world/shortcuts.h"

namespace game {
namespace {

constexpr float kCleaningTime = 3;

}  // namespace

DEFINE_TYPE(DirtPositions) {
  FIELD(m_Positions);
  FIELD(m_Dirt1);
  FIELD(m_DirtReference);
}

void DirtPositions::OnActivated() {
  m_Indexes.resize(m_Positions.size());
  std::iota(m_Indexes.begin(), m_Indexes.end(), 0);
  RecreateDirt();
}

void DirtPositions::RecreateDirt() {
  ShuffleList::Shuffle(m_Indexes);
  for (int slot = 0; slot < std::ssize(m_Dirt1); ++slot) RecreateDirt(slot);
}

void DirtPositions::RecreateDirt(int index) {
  if (m_Dirt1.at(index)) return;
  const Handle<SceneObject> spot = m_Positions.at(m_Indexes.at(index));
  m_Dirt1[index] = Instantiate(*m_DirtReference, spot->Position(), {}, spot);
  m_Dirt1[index]->SetActive(true);
}

DEFINE_TYPE(Dirt) {}

void Dirt::OnStart() {
  m_Sprite = Owner().Parent()->GetComponent<SpriteRenderer>();
}

void Dirt::OnContactStay(Collider& other) {
  if (m_Sprite && other.Owner().Tag() == m_CleanTag) Clear();
}

void Dirt::Clear() {
  float& alpha = m_Sprite->color.a;
  // Contacts that still arrive after the alpha has run out end here, so the sound and the dust
  // come once.
  if (alpha <= 0) return;
  // From an alpha of 1 this takes about three seconds of contact, which need not be in one go.
  alpha -= Time::Delta() / kCleaningTime;
  if (alpha > 0) return;
  PlaySound(CustomSoundType::Bling);
  CreateParticle(ParticleType::MagicDust, Position());
  Destroy(m_Sprite->Owner());
}

}  // namespace game
