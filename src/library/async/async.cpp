/*
 * Turns callbacks into routines that spread work over frames or stretches of time. Overloads
 * without a host pass an empty `RoutineHost`, which stands for the app's host, and the work ends
 * up in an `EngineCoroutine` around one of the small enumerator routines at the bottom.
 * `WithDelayFixedUpdate` stands apart: it counts fixed steps on a component that it adds to the
 * object.
 */
#include "library/async/async.h"

#include "library/async/reusable_waits.h"

namespace library {
namespace {

/// Counts fixed steps down to one action, and then goes.
class ASyncFixedUpdateHelperBehaviour : public Component {
 public:
  DECLARE_TYPE(ASyncFixedUpdateHelperBehaviour, Component);

  void Init(float time_left, ASync::Action action) {
    time_left_ = time_left;
    action_ = std::move(action);
  }

  /// The action is forgotten at once, since more fixed steps may come before the destruction.
  ASync::Action End() {
    Destroy(this);
    return std::exchange(action_, nullptr);
  }

  void OnFixedStep() override {
    if (!action_) return;
    time_left_ -= Time::FixedDelta();
    // `End()` empties `action_` and asks for destruction before the second call runs the action,
    // so an action that cancels itself finds nothing left to run. The tolerance absorbs rounding:
    // 0.1 less five steps of 0.02 may leave a tiny remainder, which would cost a sixth step.
    if (time_left_ <= Clocks::kTolerance) End()();
  }

 private:
  float time_left_ = 0;
  ASync::Action action_;
};

DEFINE_TYPE(ASyncFixedUpdateHelperBehaviour) {}

constexpr double kShortestFixedDelay = 1e-6;

/// A period of no time would repeat for ever within one frame.
Wait Period(float seconds) {
  return seconds > 2 * Clocks::kTolerance ? WaitForSecondsRealtimeReusable(seconds) : NextFrame();
}

}  // namespace

namespace ASync {

ICoroutine StartCoroutine(Routine routine) {
  return EngineCoroutine(*behaviour(), std::move(routine));
}

ICoroutine NextFrame(Action action) {
  return NextFrame({}, std::move(action));
}

ICoroutine NextFrame(RoutineHost host, Action action) {
  return EngineCoroutine(host.Get(), NextFrameEnumerator(std::move(action)));
}

ICoroutine AfterXFrames(int frames_to_skip, Action action) {
  return AfterXFrames({}, frames_to_skip, std::move(action));
}

ICoroutine AfterXFrames(RoutineHost host, int frames_to_skip, Action action) {
  return EveryFrame(host, [frames_to_skip, action = std::move(action)]() mutable {
    // The closure keeps the count between frames. With 2 frames to skip, the call made at once and
    // the one a frame later return true, and the third runs the action. A negative count acts like
    // 0.
    if (frames_to_skip-- > 0) return true;
    action();
    return false;
  });
}

ICoroutine EveryFrame(Repeated work) {
  return EveryFrame({}, std::move(work));
}

ICoroutine EveryFrame(RoutineHost host, Repeated work) {
  // The qualifier matters: inside this namespace a plain `NextFrame` names the functions above,
  // which start a routine instead of giving a wait.
  return EngineCoroutine(host.Get(), EveryWaitEnumerator(engine::NextFrame(), std::move(work)));
}

ICoroutine EveryXSeconds(float seconds, Repeated work) {
  return EveryXSeconds(seconds, {}, std::move(work));
}

ICoroutine EveryXSeconds(float seconds, RoutineHost host, Repeated work) {
  return EngineCoroutine(host.Get(), EveryWaitEnumerator(Period(seconds), std::move(work)));
}

ICoroutine EveryXSecondsWithDelay(float seconds, Repeated work) {
  return StartCoroutine(EveryWaitEnumeratorWithInitialDelay(Period(seconds), std::move(work)));
}

std::pair<IRxObservable2<Unit>, ICoroutine> EveryXObservable(
    const ITracker& tracker, const std::function<ICoroutine(Repeated)>& start) {
  // The closure and the caller hold copies of one subject. If `start` calls its work at once, as
  // `EveryFrame` does, that first event comes before the caller can subscribe.
  const Subject2<Unit> repetitions;
  const ICoroutine routine = start([repetitions] {
    repetitions.Push();
    return true;
  });
  tracker.Track(routine);
  return {repetitions, routine};
}

Action WithDelayFixedUpdate(SceneObject& object, float delay, Action action) {
  if (delay < kShortestFixedDelay) {
    action();
    return [] {};
  }
  const auto countdown = object.AddComponent<ASyncFixedUpdateHelperBehaviour>();
  countdown->Init(delay, std::move(action));
  return [countdown] {
    // Cancelling drops the action that `End()` returns. The handle is tested because the countdown
    // may have gone already, with its object or after running.
    if (countdown) countdown->End();
  };
}

Routine AfterThis(Routine routine, Action action) {
  co_await routine;
  action();
}

Routine NextFrameEnumerator(Action action) {
  co_await engine::NextFrame();
  action();
}

Routine EveryFrameEnumerator(Action action) {
  while (true) {
    action();
    co_await engine::NextFrame();
  }
}

// Parameters are taken by value so that they live in the routine's own frame; references could
// dangle after the first wait.
Routine EveryWaitEnumerator(Wait wait, Repeated work) {
  while (work()) co_await wait;
}

Routine EveryWaitEnumeratorWithInitialDelay(Wait wait, Repeated work) {
  do {
    co_await wait;
  } while (work());
}

}  // namespace ASync
}  // namespace library
