/*
 * Seats a patient on the moving part of a chair and lets two held buttons drive the chair's height
 * and tilt. Both buttons move `m_Value` between about 0 and 1 through Advance, which picks the
 * next direction at an end; the turn itself is made on release or, for height, at the next press.
 * The tilt goes to the chair's animator and to the patient's under different names, and a newly
 * seated patient takes over the chair's current tilt.
 */
#include "game/props/clinic/dentist/dentist_chair.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr char kSeat[] = "Chair_Main";
constexpr char kChairTilt[] = "RotateFactor";
constexpr char kPatientTilt[] = "ChairMovingFactor";
constexpr float kTapTime = 0.5f;
// Counted in frames, not seconds, so a tap moves the chair further at a low frame rate.
constexpr int kStepsOfTap = 10;

}  // namespace

DEFINE_TYPE(DentistChairSnapper) {
  FIELD(m_ColliderSettings);
  FIELD(m_ChangeTexture);
  FIELD(m_Organs);
  FIELD(m_Baby);
}

void DentistChairSnapper::OnStart() {
  m_MovingPart = Owner().Find(kSeat);
  // The material is fetched only here, so the flag has to be set before the start for OnSnapped to
  // use it.
  if (m_ChangeTexture)
    m_BodyMaterial = m_Bones->Find("XrayBonesBody/Body0")->GetComponent<Renderer>()->OwnMaterial();
  Base::OnStart();
  SetPatientFloat(this, kPatientTilt, 0.5f);
}

// The last argument is ignored: the way to the seat takes 0.4 s in either case. Becoming a child
// of the moving part is what makes the patient ride with it afterwards.
void DentistChairSnapper::MoveToHolder(SceneObject& thing, Vec3 offset, bool) {
  const auto arrive = [this] {
    PlaySnapSound();
    PlayEffect();
  };
  TweenPosition::Begin(thing, 0.4f, PlaceFor(thing, offset + m_MovingPart->LocalPosition()), thing.Position(),
                       {this, arrive}, UITweener::Method::EaseInOut)
      ->MoveWith(*m_MovingPart);
  thing.GetComponent<Character>()->SetAnimatorState(GetStateName(true), true);
  thing.SetParent(m_MovingPart);
}

void DentistChairSnapper::OnSnapped(Snapper& thing) {
  // Saves the patient's own box, which OnReleased puts back; the two calls have to stay paired.
  m_InitColliderSettings.Apply(thing, m_ColliderSettings);
  Base::OnSnapped(thing);
  if (m_ChangeTexture)
    m_BodyMaterial->texture = thing.GetComponent<Character>()->m_IsPregnant ? m_Baby : m_Organs;
  SetPatientFloat(this, kPatientTilt, GetComponent<Animator>()->GetFloat(kChairTilt));
}

void DentistChairSnapper::OnReleased(Snapper& thing) {
  Base::OnReleased(thing);
  m_InitColliderSettings.Restore(thing);
}

DEFINE_TYPE(DentistChairButton) {
  FIELD(m_Speed);
  FIELD(m_Value);
}

void DentistChairButton::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void DentistChairButton::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Audio->Play();
}

void DentistChairButton::ActionUp(Vec3 pointer) {
  // Set only once an end was reached. A release halfway keeps the direction, so the next press
  // goes on the same way.
  if (m_NextDirection != MoveDirection::None)
    m_MovingDirection = std::exchange(m_NextDirection, MoveDirection::None);
  Base::ActionUp(pointer);
}

bool DentistChairButton::Advance(bool rising) {
  // The test comes before the step, so the value can pass its end a little: at speed 0.1 and a
  // frame of 0.02 s, 1 becomes 1.002, and only the next call gives false.
  if (rising ? m_Value <= 1 : m_Value >= 0) {
    m_Value += (rising ? m_Speed : -m_Speed) * Time::Delta();
    return true;
  }
  m_NextDirection = m_MovingDirection == MoveDirection::Down ? MoveDirection::Up : MoveDirection::Down;
  m_Audio->Stop();
  return false;
}

DEFINE_TYPE(DentistChairHeight) {
  FIELD(m_Anim);
}

void DentistChairHeight::OnStart() {
  Base::OnStart();
  ShowHeight();
}

void DentistChairHeight::ShowHeight() {
  // The clamp takes off the overshoot that Advance allows.
  m_Anim->PlayAt("Height", 0, Clamp01(m_Value));
}

void DentistChairHeight::ActionDown(Vec3 pointer) {
  // Ends the steps left from an earlier tap, which would otherwise move the seat on top of
  // ActionStay.
  StopAllRoutines();
  // A tap's last steps can reach the end after the finger has gone.
  if (m_MovingDirection == MoveDirection::None)
    m_MovingDirection = std::exchange(m_NextDirection, MoveDirection::None);
  Base::ActionDown(pointer);
}

void DentistChairHeight::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  Step();
}

void DentistChairHeight::ActionUp(Vec3 pointer) {
  // After a short tap the motor keeps sounding until Nudge has made its steps and stops it.
  if (Time::Now() - m_PressedTime < kTapTime) {
    StartRoutine(Nudge());
  } else {
    m_Audio->Stop();
  }
  Base::ActionUp(pointer);
}

void DentistChairHeight::Step() {
  if (m_MovingDirection == MoveDirection::None) return;
  // The value grows as the seat sinks, so Down is the rising case here, the reverse of
  // DentistChairRotate.
  if (Advance(m_MovingDirection == MoveDirection::Down)) return ShowHeight();
  // Only after Advance, which reads the old direction to choose the next. None then keeps the
  // effect and sound below from repeating in each held frame.
  m_MovingDirection = MoveDirection::None;
  CreateParticle(ParticleType::ClothesWear, m_Anim->Owner().Find(kSeat)->Position() - Vec3(0, 0, 1));
  PlaySound(CustomSoundType::SnapSound);
}

// At speed 0.1 and 60 frames a second, ten steps take a sixth of a second and move the value by
// about 0.017.
Routine DentistChairHeight::Nudge() {
  for (int step = 0; step < kStepsOfTap; ++step) {
    Step();
    co_await NextFrame();
  }
  m_Audio->Stop();
}

DEFINE_TYPE(DentistChairRotate) {}

void DentistChairRotate::OnStart() {
  Base::OnStart();
  m_Snapper = Owner().Parent()->GetComponent<AnimationSnapper>();
  m_Anim = Owner().Parent()->GetComponent<Animator>();
  ShowTilt();
}

void DentistChairRotate::OnActivated() {
  // There is no animator to show the tilt on until OnStart has found it.
  if (m_Anim) ShowTilt();
}

void DentistChairRotate::ShowTilt() {
  m_Anim->SetFloat(kChairTilt, m_Value);
  SetPatientFloat(m_Snapper, kPatientTilt, m_Value);
}

void DentistChairRotate::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  Advance(m_MovingDirection != MoveDirection::Down);
  ShowTilt();
}

void DentistChairRotate::ActionUp(Vec3 pointer) {
  m_Audio->Stop();
  Base::ActionUp(pointer);
}

}  // namespace game
