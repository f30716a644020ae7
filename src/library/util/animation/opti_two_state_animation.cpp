/*
 * Moves the default clip's time towards one of its ends, one step a frame. `Play` either jumps
 * there through `ShowPose` or starts `TimeMethod`, and both ways first end the routines of an
 * earlier play. Each step passes its progress to the callback and to the threshold events, at once
 * and again when the frame ends.
 */
#include "library/util/animation/opti_two_state_animation.h"

namespace library {
namespace {

// Both stop short of the end, where a looping clip starts again.
constexpr float kEndOfJump = 0.999f;
constexpr float kEndOfRun = 0.9999f;

}  // namespace

void OTATimeEvent::RunIfNeeded(bool direction, float current) {
  const float previous = std::exchange(m_Prev, current);
  // One side of the test is strict, so the second report of a step does not run the event again:
  // going forwards with a ramp of 0.5, a move from 0.4 to 0.5 counts, and the repeat from 0.5 to
  // 0.5 does not.
  const bool crossed =
      m_Direction ? previous < m_Ramp && m_Ramp <= current : previous > m_Ramp && m_Ramp >= current;
  if (crossed && direction == m_Direction) Run();
}

DEFINE_TYPE(OptiTwoStateAnimation) {
  FIELD(m_MentDirection);
  FIELD(m_Speed);
  OPERATION(SetSpeed);
}

void OptiTwoStateAnimation::Play(bool direction, bool fast) {
  if (std::exchange(m_MentDirection, direction) == direction && !fast) return;
  if (fast) {
    ShowPose(direction ? kEndOfJump : 0);
  } else {
    TakeOverDefaultClip();
    m_Direction = direction ? 1 : -1;
  }
  if (Owner().IsActiveInHierarchy())
    StartRoutine(fast ? RefreshProcessMethod(direction ? 1 : 0) : TimeMethod());
}

Routine OptiTwoStateAnimation::TimeMethod() {
  while (true) {
    ClipPlayer::State& state = DefaultState();
    const float length = kEndOfRun * state.clip->length;
    const float time = state.time + Time::Delta() * m_Direction * m_Speed;
    state.time = Clamp(time, 0, length);
    const float progress = length > 0 ? state.time / length : IsForwardDirection() ? 1 : 0;
    // Started first, so that a callback which plays anew ends it too.
    StartRoutine(RefreshProcessMethod(progress));
    Report(progress);
    // Tests the time before clamping, so the end pose has been set and reported by the time the
    // loop stops.
    if (time < 0 || time > length) break;
    co_await NextFrame();
  }
  co_await EndOfFrame();
  m_Animation->SetEnabled(false);
  // Calls a copy, since the callback may replace `m_Method` while it runs.
  if (const auto on_end = m_Method) on_end(m_MentDirection);
}

Routine OptiTwoStateAnimation::RefreshProcessMethod(float progress) {
  co_await EndOfFrame();
  Report(progress);
}

void OptiTwoStateAnimation::Report(float progress) {
  if (const auto on_progress = m_PMethod) on_progress(progress);
  // Goes by index because an event may add another, which can move the vector's storage and would
  // invalidate iterators.
  for (size_t i = 0; i < m_Events.size(); ++i) m_Events[i]->RunIfNeeded(IsForwardDirection(), progress);
}

}  // namespace library
