/*
 * Makes jewellery sparkle for a moment when a character puts it on, and lets it hang on display
 * stands. A stand's holder carries the mark of being occupied, which is set on hanging and cleared
 * on removal, and which keeps other pieces from choosing that stand.
 */
#include "game/props/everyday/salon/jewelery.h"

#include "engine/particles/particle_system.h"
#include "game/world/holders/snapper_holder.h"

namespace game {
namespace {

constexpr float kSparkleTime = 0.3f;

// No stand, or one without a holder, counts as free.
bool IsTaken(Handle<SceneObject> stand) {
  const Handle<SnapperHolder> holder = stand ? stand->GetComponent<SnapperHolder>() : nullptr;
  return holder && holder->m_HoldingObject;
}

}  // namespace

DEFINE_TYPE(JeweleryMount) {}

void JeweleryMount::OnStart() {
  m_Particle = Owner().Find("Particle")->GetComponent<ParticleSystem>();
  m_Particle->emission = false;
  Base::OnStart();
}

void JeweleryMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  // One that is worn from the beginning is put on before its own start.
  if (!m_Particle) return;
  m_Particle->emission = true;
  Invoke([this] { m_Particle->emission = false; }, kSparkleTime);
}

DEFINE_TYPE(JeweleryMountOnly) {
  FIELD(m_TargetName);
}

void JeweleryMountOnly::OnStart() {
  Base::OnStart();
  if (!m_CurrentMount) return;
  Pin(Owner());
  // A piece that starts on a stand takes the same path as one hung there later, so its stand is
  // marked as well.
  ApplyMountVisual();
}

bool JeweleryMountOnly::CanAddToTarget(SceneObject& target) {
  return m_Pressed && !m_IsMounted && !IsTarget(target) && target.Name() == m_TargetName && !IsTaken(target);
}

void JeweleryMountOnly::SetClosestTarget() {
  // A stand may have been filled since it became a candidate, so the list is filtered before the
  // base chooses.
  std::erase_if(m_Targets, IsTaken);
  Base::SetClosestTarget();
}

void JeweleryMountOnly::ApplyMountVisual() {
  Base::ApplyMountVisual();
  PlaySound(CustomSoundType::SnapSound);
  MarkStand(true);
  // Nobody who stands close by puts it on as well.
  RemoveAllEvents(ActionType::Up);
}

void JeweleryMountOnly::ResetVisual() {
  MarkStand(false);
}

// Needs `m_CurrentMount` to be set still, on hanging as well as on removal.
void JeweleryMountOnly::MarkStand(bool taken) {
  if (const auto holder = m_CurrentMount->GetComponent<SnapperHolder>()) holder->m_HoldingObject = taken;
}

}  // namespace game
