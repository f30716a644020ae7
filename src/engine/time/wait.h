#pragma once

#include <coroutine>
#include <functional>

#include "engine/time/cancellation.h"

namespace engine {

/// The moments of a frame at which waiting work goes on.
enum class WaitPoint { FrameStart, FixedStep, Frame, EndOfFrame };

enum class ClockKind { Game, Unscaled, Real };

/// What a routine or a task waits for, as in `co_await Seconds(0.3f)`.
///
/// GCC 12 destroys a lambda written inside a `co_await` expression twice. That is harmless when it captures
/// only references, pointers, handles and numbers; give any other lambda a name on the line before.
class Wait {
 public:
  explicit Wait(WaitPoint point = WaitPoint::Frame, float seconds = 0, ClockKind clock = ClockKind::Game)
      : point(point), seconds(seconds), clock(clock) {}

  /// The same wait, which ends by throwing `Cancelled` if the token is cancelled first.
  Wait OrCancel(CancellationToken cancellation) && {
    token = std::move(cancellation);
    return std::move(*this);
  }

  bool await_ready() const { return token.IsCancelled() || (condition && condition()); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    waiting.promise().WaitFor(*this);
  }
  void await_resume() const { token.ThrowIfCancelled(); }

  WaitPoint point;
  float seconds;
  ClockKind clock;
  std::function<bool()> condition;
  CancellationToken token;
};

/// Until the next frame's `OnFrame` calls are over.
inline Wait NextFrame() {
  return Wait();
}
/// Until the next frame's clocks are set, ahead of its input.
inline Wait NextFrameStart() {
  return Wait(WaitPoint::FrameStart);
}
/// Until the next fixed step and its contacts are over.
inline Wait NextFixedStep() {
  return Wait(WaitPoint::FixedStep);
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
  return Wait(WaitPoint::EndOfFrame);
}

// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) {
  return Wait(WaitPoint::Frame, seconds);
}
inline Wait UnscaledSeconds(float seconds) {
  return Wait(WaitPoint::Frame, seconds, ClockKind::Unscaled);
}
inline Wait RealSeconds(float seconds) {
  return Wait(WaitPoint::Frame, seconds, ClockKind::Real);
}

/// Asks at once and then every frame; does not wait at all if `condition` already holds.
inline Wait Until(std::function<bool()> condition) {
  Wait wait;
  wait.condition = std::move(condition);
  return wait;
}

}  // namespace engine
