/*
 * Dries whoever a held towel touches, and makes the rubbing noise. The first contact clears the
 * bather's drip emission, which the bath sets, and brings the sound and the sparkle. `m_Over` then
 * lets `ActionStay` drive the noise until that collider is left. `TowelSnapper` swaps the towel's
 * two pictures.
 */
#include "game/props/clinic/nursery/towel.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/props/clinic/nursery/bath.h"

namespace game {

DEFINE_TYPE(Towel) {
  FIELD(m_CleanSound);
  FIELD(m_Particle);
}

void Towel::OnStart() {
  Base::OnStart();
  m_Source = GetComponent<AudioSource>();
}

void Towel::OnContactEnter(Collider& other) {
  const Handle<ParticleSystem> drips = m_Pressed ? DripsOf(other.Owner()) : nullptr;
  if (!drips) return;
  // Set before the check for wetness, so that the towel also rubs audibly on a dry bather.
  m_Over = other;
  // `exchange` gives the old state, so only a change from wet to dry is rewarded.
  if (!std::exchange(drips->emission, false)) return;
  m_CleanSound->Play();
  Sparkle(other.Owner());
}

void Towel::Sparkle(const SceneObject& dried) {
  // A character at height 2 sparkles at 3.5, a baby at its own height.
  const float height = dried.GetComponent<Baby>() ? 0 : 1.5f;
  const Handle<SceneObject> sparkle = Instantiate(*m_Particle);
  sparkle->SetPosition(dried.Position() + Vec3(0, height, -0.1f));
  sparkle->SetRotation(dried.Rotation());
  sparkle->SetActive(true);
  Destroy(sparkle, 2);
}

void Towel::OnContactExit(Collider& other) {
  if (m_Over != &other) return;
  m_Over = nullptr;
  m_Source->SetVolume(0);
}

void Towel::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Source->SetEnabled(true);
}

void Towel::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Source->SetEnabled(false);
}

void Towel::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  if (m_Over) rubbing_.Follow(Position(), *m_Source);
}

DEFINE_TYPE(TowelSnapper) {}

void TowelSnapper::OnStart() {
  Base::OnStart();
  m_GravityObject()->m_HitGroundDelegate = {this, [this] { EnablePacked(true); }};
}

void TowelSnapper::ActionDown(Vec3 pointer) {
  EnablePacked(false);
  Base::ActionDown(pointer);
}

void TowelSnapper::EnablePacked(bool value) {
  Owner().Find("Pressed")->SetActive(!value);
  Owner().Find("Ground")->SetActive(value);
}

}  // namespace game
