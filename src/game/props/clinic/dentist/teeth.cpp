/*
 * Handles brushing with paste and fitting new teeth. The brush foams and sounds while it is held
 * with paste on, and `m_BrushTimer` takes the paste away after one long scrub; a pressed tube
 * touching the brush gives it back through EnableToothPaste. A tooth mount hands its mouth sprites
 * to the wearer and sparkles only if it is put in some time after its start.
 */
#include "game/props/clinic/dentist/teeth.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/tweens/color_tweens.h"

namespace game {
namespace {

constexpr float kPasteLasts = 5;
constexpr float kPasteFadeTime = 0.4f;
/// Teeth that are put in sooner after their start were authored there, and do not sparkle.
constexpr float kSettlingTime = 1;

}  // namespace

DEFINE_TYPE(ToothBrush) {
  FIELD(m_HasToothpaste);
  OPERATION(EnableToothPaste);
}

void ToothBrush::OnStart() {
  Base::OnStart();
  m_Toothpaste = Owner().Find("toothpaste");
  m_Particle = Owner().Find("ToothBrush_Particle")->GetComponent<ParticleSystem>();
  m_Audio = GetComponent<AudioSource>();
}

void ToothBrush::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (!m_HasToothpaste) return;
  m_Particle->emission = true;
  m_Audio->SetEnabled(true);
}

void ToothBrush::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  // Once Scrub has used up the paste, the next held frame comes here and stops the foam.
  m_HasToothpaste ? Scrub() : StopFoaming();
}

void ToothBrush::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  StopFoaming();
}

void ToothBrush::Scrub() {
  scrubbing_.Follow(Position(), *m_Audio);
  m_BrushTimer += Time::Delta();
  // The timer restarts at each release, so the five seconds must fall in one hold: two scrubs of 3
  // s leave the paste on.
  if (m_BrushTimer > kPasteLasts) EnableToothPaste(false);
}

void ToothBrush::StopFoaming() {
  m_Particle->emission = false;
  m_Audio->SetEnabled(false);
  m_BrushTimer = 0;
}

bool ToothBrush::EnableToothPaste(bool value) {
  // Stores the new value and compares the old one in a single step; without a change, no fade is
  // started.
  if (std::exchange(m_HasToothpaste, value) == value) return false;
  TweenSpriteColor::Begin(m_Toothpaste, kPasteFadeTime, Color::White().WithAlpha(value ? 1 : 0));
  return true;
}

DEFINE_TYPE(Toothpaste) {}

void Toothpaste::OnContactEnter(Collider& other) {
  const Handle<ToothBrush> brush = other.GetComponent<ToothBrush>();
  // While the last squeeze still sounds, further touches do nothing.
  if (!m_Pressed || m_AudioObject || !brush) return;
  brush->EnableToothPaste(true);
  m_AudioObject = SoundManager::Instance()->CreateAudioShot(CustomSoundType::Shampoo);
}

DEFINE_TYPE(ToothMount) {
  FIELD(m_MouthSprites);
}

void ToothMount::OnStart() {
  Base::OnStart();
  m_AwakeTime = Time::Real();
}

void ToothMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  Character& wearer = *trigger.m_Parent;
  wearer.m_MouthSprites = m_MouthSprites;
  wearer.Owner()
      .Find(rig::kHead)
      ->Find("Mouth")
      ->GetComponent<SpriteRenderer>()
      ->SetSprite(m_MouthSprites.at(0));
  // Zero means that OnStart has not run yet. Teeth put in 0.4 s after it stay plain, those put in
  // after 3 s sparkle.
  if (m_AwakeTime != 0 && Time::Real() - m_AwakeTime > kSettlingTime) {
    CreateParticle(ParticleType::ClothesWear, trigger.Position() - Vec3(0, 0, 1));
  }
}

void ToothMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  // Keeps the place but clears the turn and scale.
  SetLocalPose(Owner(), Owner().LocalPosition(), {}, Vec3(1));
}

DEFINE_TYPE(MouthToothTrigger) {}

}  // namespace game
