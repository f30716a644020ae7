/*
 * Changes how small dressings look or sit as they go on and come off. The bandage swaps its
 * sprite, the plaster turns, and the glove picks a pose by the arm it lands on. The scissors run
 * their blade's tween only while held.
 */
#include "game/props/clinic/treatments/dressings.h"

#include "game/world/characters/character_trigger.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kBladeAtRest = -33.884f;

}  // namespace

DEFINE_TYPE(BandageMount) {
  FIELD(m_MountSprite);
}

void BandageMount::OnStart() {
  Base::OnStart();
  m_Renderer = GetComponent<SpriteRenderer>();
  m_InitSprite = m_Renderer->GetSprite();
}

void BandageMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  m_Renderer->SetSprite(m_MountSprite);
}

void BandageMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  m_Renderer->SetSprite(m_InitSprite);
}

DEFINE_TYPE(BandAidSnapper) {}

void BandAidSnapper::OnSnapped(SnapperHolder& holder) {
  Base::OnSnapped(holder);
  TweenRotation::Begin(Owner(), 0.1f, Vec3(0, 180, 90));
}

void BandAidSnapper::OnReleased(SnapperHolder& holder) {
  Base::OnReleased(holder);
  // Removed at once, since a turn still under way could overwrite the upright rotation set below.
  DestroyImmediate(GetComponent<TweenRotation>());
  // Upright in the world, which it is about to join: a tilted head must not leave it askew.
  Owner().SetEuler({});
}

DEFINE_TYPE(GlovesMount) {}

void GlovesMount::ApplyMountVisual(CharacterTrigger& trigger) {
  // Only this exact name gets the mirrored pose, so renaming that arm would put the glove on
  // unmirrored.
  if (trigger.Name() == "LeftArm3 1") {
    WearMirroredAs(trigger, m_Position);
  } else {
    WearAs(trigger, m_Position, m_Rotation, m_Scale);
  }
  EnableColliders(true);
}

DEFINE_TYPE(Scizors) {}

void Scizors::OnStart() {
  m_TweenRotation = Owner().Find("Scizzors2")->GetComponent<TweenRotation>();
  Base::OnStart();
}

void Scizors::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_TweenRotation->SetEnabled(true);
}

void Scizors::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_TweenRotation->SetEnabled(false);
  // Stopping the tween leaves the blade wherever it was in mid-snip, so the rest angle is set by
  // hand.
  m_TweenRotation->SetValue({0, 0, kBladeAtRest});
}

}  // namespace game
