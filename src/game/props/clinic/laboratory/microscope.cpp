/*
 * Puts a drop of blood on a slide, wipes it off with wool, and keeps the microscope's picture in
 * step with it. Contact with a suitable container starts a short delay, after which `ActivateDrop`
 * checks that a container is still there. The drop object's active flag is the only record of a
 * drop. `ShowDrop` updates the monitor when the drop changes in the microscope, and `PlayEffect`
 * covers a slide that arrives with one.
 */
#include "game/props/clinic/laboratory/microscope.h"

#include "engine/physics/collider.h"
#include "game/props/clinic/behaviours/dispensers.h"
#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/tweens/color_tweens.h"

namespace game {
namespace {

constexpr float kDripTime = 0.3f;

// Asks for more than dregs of a clearly red liquid: (0.9, 0.2, 0.2) at level 0.5 passes, while the
// same colour at level 0.1 does not.
bool CanDripBlood(const LiquidContainer& container) {
  constexpr float kDregs = 0.1f, kStrong = 220 / 255.f, kWeak = 100 / 255.f;
  if (!container.m_CanSpillWater || container.m_Value <= kDregs || !container.m_Material) return false;
  const std::optional<Color> color = container.GetColor();
  return color && color->r > kStrong && color->g < kWeak && color->b < kWeak;
}

bool IsHeldWool(const Collider& other) {
  const auto thing = other.GetComponent<InteractableObject>();
  return other.Name() == "Wool" && thing && thing->m_Pressed;
}

}  // namespace

DEFINE_TYPE(MicroPlate) {
  FIELD(m_Drop);
}

void MicroPlate::OnStart() {
  Base::OnStart();
  m_InstanceCreator = GetComponent<ObjectInstanceCreator>();
}

void MicroPlate::OnContactEnter(Collider& other) {
  if (m_InstanceCreator && m_InstanceCreator->IsInDispenser()) return;
  if (const auto container = other.GetComponent<LiquidContainer>()) {
    m_col = other;
    if (CanDripBlood(*container)) Invoke([this] { ActivateDrop(); }, kDripTime);
  } else if (IsHeldWool(other)) {
    DestroyDrop(other.Owner());
  }
}

void MicroPlate::OnContactExit(Collider& other) {
  // Only the latest container counts, so an earlier one may leave without calling off the drop.
  if (m_col == &other) m_col = nullptr;
}

void MicroPlate::ActivateDrop() {
  if (HasDrop() || !m_col) return;
  PlaySound(CustomSoundType::WaterPliupt);
  ShowDrop(true);
}

void MicroPlate::DestroyDrop(SceneObject& g) {
  // Without a drop the wool keeps its colour and no sound is played.
  if (!HasDrop()) return;
  PlaySound(CustomSoundType::SnapSound);
  TweenSpriteColor::Begin(g, 0.7f, {1, 0.5f, 0.5f, 1});
  ShowDrop(false);
}

void MicroPlate::ShowDrop(bool shown) {
  CreateParticle(ParticleType::ClothesWear, Position());
  m_Drop->SetActive(shown);
  const Handle<SnapperHolder> holder = GetComponent<Snapper>()->m_Parent;
  if (!holder) return;
  if (const auto microscope = holder->GetComponent<MicroScope>()) microscope->m_Monitor->SetActive(shown);
}

DEFINE_TYPE(MicroScope) {
  FIELD(m_Monitor);
}

void MicroScope::PlayEffect() {
  Base::PlayEffect();
  const Handle<MicroPlate> slide = m_SnapObject ? m_SnapObject->GetComponent<MicroPlate>() : nullptr;
  if (slide && slide->HasDrop()) m_Monitor->SetActive(true);
}

void MicroScope::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  m_Monitor->SetActive(false);
}

}  // namespace game
