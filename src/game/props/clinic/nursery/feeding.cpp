/*
 * Runs the soother's bobbing tween and the bottle's drinking. A soother starts to bob when it is
 * mounted or a baby's holder takes it, and stops when it comes out. The bottle goes from contact
 * through a 0.3 second wait to `StartDrink`; losing that mouth or letting go of the bottle leads
 * to `StopDrink`, which forgets the baby and the mouth.
 */
#include "game/props/clinic/nursery/feeding.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kLatchSeconds = 0.3f, kTiltSeconds = 0.3f;

}  // namespace

DEFINE_TYPE(SootherMount) {
  FIELD(m_Tween);
  OPERATION(PlaySootherSound);
}

void SootherMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  EnableSootherAnimation(true);
}

void SootherMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  EnableSootherAnimation(false);
}

void SootherMount::EnableSootherAnimation(bool value) {
  if (value) GetComponent<AudioSource>()->Play();
  // Rewound both ways, so that a soother taken out rests at the tween's start.
  m_Tween->Reset();
  m_Tween->SetEnabled(value);
}

void SootherMount::PlaySootherSound() {
  m_Tween->Reset();
  m_Tween->Play(true);
  GetComponent<AudioSource>()->Play();
}

DEFINE_TYPE(SootherSnapperHolder) {
  FIELD(m_Baby);
}

void SootherSnapperHolder::OnSnapped(Snapper& soother) {
  Base::OnSnapped(soother);
  soother.GetComponent<SootherMount>()->EnableSootherAnimation(true);
}

void SootherSnapperHolder::OnReleased(Snapper& soother) {
  Base::OnReleased(soother);
  soother.GetComponent<SootherMount>()->EnableSootherAnimation(false);
  soother.Owner().SetEuler({});  // The baby may be lying down.
}

DEFINE_TYPE(Milk) {
  FIELD(m_InTrigger);
  FIELD(m_Baby);
}

void Milk::OnContactEnter(Collider& other) {
  const auto mouth = other.GetComponent<SootherSnapperHolder>();
  if (!mouth) return;
  // `m_Baby` is still the previous baby here, whose face must go back to rest before it is
  // replaced.
  if (mouth != mouth_) Show(BabyEmotion::Idle);
  mouth_ = mouth;
  m_Baby = mouth->m_Baby;
  m_InTrigger = true;
  // A new contact restarts the wait: touches at 0 and 0.2 seconds start the drink at 0.5.
  CancelInvoke();
  Invoke([this] { StartDrink(); }, kLatchSeconds);
}

void Milk::OnContactExit(Collider& other) {
  if (m_InTrigger && other.GetComponent<SootherSnapperHolder>() == mouth_) StopDrink();
}

void Milk::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (m_InTrigger) StopDrink();
}

void Milk::StartDrink() {
  // `StopDrink` does not cancel the pending call, so a contact lost during the wait is caught
  // here.
  if (!m_InTrigger) return;
  TweenRotation::Begin(Owner(), kTiltSeconds, Vec3(0, 0, 45));
  Show(BabyEmotion::Eat);
}

void Milk::StopDrink() {
  TweenRotation::Begin(Owner(), kTiltSeconds, Vec3(0));
  Show(BabyEmotion::Idle);
  m_InTrigger = false;
  m_Baby = nullptr;
  mouth_ = nullptr;
}

void Milk::Show(BabyEmotion emotion) {
  if (m_Baby) m_Baby->PlayMouthAnimation(emotion);
}

}  // namespace game
