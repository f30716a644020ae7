/*
 * Keeps a second bather out of the bath and looks after splashes and drips. Each place refuses a
 * bather while its `m_Other` is occupied, so the two must point at each other. The emission flag
 * of a bather's particle system stands for being wet: leaving the bath sets it, and the towel
 * clears it.
 */
#include "game/props/clinic/nursery/bath.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/world/characters/character.h"

namespace game {
namespace {

bool IsOccupied(Handle<SnapperHolder> place) {
  // A missing place counts as empty, so a place works alone with `m_Other` unset.
  return place && place->m_HoldingObject;
}

void Splash(const SnapperHolder& place) {
  CreateParticle(ParticleType::WaterEffect, place.Owner().Parent()->Find("EffectPos")->Position());
}

void SetWet(const Snapper& bather, bool wet) {
  if (const auto drips = DripsOf(bather.Owner())) drips->emission = wet;
}

}  // namespace

Handle<ParticleSystem> DripsOf(const SceneObject& bather) {
  const bool baby = static_cast<bool>(bather.GetComponent<Baby>());
  if (!baby && !bather.GetComponent<Character>()) return nullptr;
  // A character's drops hang under its "Body1", a baby's directly under the baby. Without that
  // child the result is null, and `SetWet` does nothing.
  const Handle<SceneObject> drips = bather.Find(baby ? "WetParticle" : "Body1/WetParticle");
  return drips ? drips->GetComponent<ParticleSystem>() : nullptr;
}

DEFINE_TYPE(BabyBathSnapperHolder) {
  FIELD(m_Other);
}

bool BabyBathSnapperHolder::CanTake(const Snapper& baby) const {
  return !IsOccupied(m_Other) && Base::CanTake(baby);
}

void BabyBathSnapperHolder::OnSnapped(Snapper& baby) {
  Base::OnSnapped(baby);
  Splash(*this);
}

void BabyBathSnapperHolder::OnReleased(Snapper& baby) {
  Base::OnReleased(baby);
  SetWet(baby, true);
}

DEFINE_TYPE(BathAnimationSnapperHolder) {
  FIELD(m_Other);
}

bool BathAnimationSnapperHolder::CanTake(const Snapper& character) const {
  return !IsOccupied(m_Other) && Base::CanTake(character);
}

void BathAnimationSnapperHolder::OnSnapped(Snapper& character) {
  Base::OnSnapped(character);
  SetWet(character, false);
  Splash(*this);
}

void BathAnimationSnapperHolder::OnReleased(Snapper& character) {
  Base::OnReleased(character);
  SetWet(character, true);
}

DEFINE_TYPE(BabyBathInteraction) {}

void BabyBathInteraction::OnStart() {
  Base::OnStart();
  // Gathered once, so a place added under the water later would not hold back the splash.
  m_OtherCs = GetComponentsInChildren<SnapperHolder>();
}

void BabyBathInteraction::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (std::ranges::any_of(m_OtherCs, IsOccupied)) return;
  GetComponent<AudioSource>()->PlayDelayed(0.1f);
  CreateParticle(ParticleType::WaterEffect, WithZ(PointerToWorld(pointer), Position().z - 0.5f));
}

}  // namespace game
