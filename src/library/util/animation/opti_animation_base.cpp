/*
 * Poses a clip by hand: the default clip stands at speed zero, code sets its time, and the player
 * is enabled only around the moment it is sampled. `ShowPose` builds on `TakeOverDefaultClip`, and
 * `SetF` maps its factor onto `ShowPose`.
 */
#include "library/util/animation/opti_animation_base.h"

namespace library {

DEFINE_TYPE(OptiAnimationBase) {
  FIELD(m_Animation);
}

ClipPlayer::State& OptiAnimationBase::DefaultState() const {
  ClipPlayer::State* state = m_Animation->DefaultState();
  if (!state) throw std::logic_error(fmt::format("'{}' has no default clip", m_Animation->Name()));
  return *state;
}

ClipPlayer::State& OptiAnimationBase::TakeOverDefaultClip() {
  // Also ends a pending `StopAnimation`, which would otherwise disable the player when the frame
  // ends, under the run that has just taken it over.
  StopAllRoutines();
  ClipPlayer::State& state = DefaultState();
  state.speed = 0;
  m_Animation->SetEnabled(true);
  m_Animation->Play();
  return state;
}

void OptiAnimationBase::ShowPose(float fraction) {
  ClipPlayer::State& state = TakeOverDefaultClip();
  state.time = state.clip->length * fraction;
  // The frame's animation stage may be over already.
  m_Animation->Sample();
  if (Owner().IsActiveInHierarchy()) StartRoutine(StopAnimation());
}

Routine OptiAnimationBase::StopAnimation() {
  co_await EndOfFrame();
  m_Animation->SetEnabled(false);
}

DEFINE_TYPE(OptiMomentFactorAnimation) {
  FIELD(m_F);
  FIELD(m_LengthMul);
  OPERATION(SetF);
}

void OptiMomentFactorAnimation::OnCreate() {
  DefaultState().speed = 0;
  m_Animation->SetEnabled(false);
}

void OptiMomentFactorAnimation::SetF(float f) {
  m_F = f;
  // With the initial multiplier of 0.999, an `f` of 0.5 shows the clip at 0.4995 of its length.
  ShowPose(m_LengthMul * f);
}

}  // namespace library
