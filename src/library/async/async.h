#pragma once

// Starting work on later frames. It runs on the app's host unless another is named, and may outlive its
// caller: let callbacks capture handles, not `this`.

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

#include "library/async/async_host.h"
#include "library/async/coroutine.h"

namespace library::ASync {

using Action = std::function<void()>;
/// Repeated work: true to go on, false to end.
using Repeated = std::function<bool()>;

ICoroutine StartCoroutine(Routine routine);

/// Starts the routine that `make_routine` gives for a promise, and gives that promise's future.
template <class A>
IFuture<A> StartCoroutine(std::invocable<IPromise<A>> auto make_routine) {
  return FutureFn::Async<A>([&](IPromise<A> promise) { behaviour()->StartRoutine(make_routine(promise)); });
}

ICoroutine NextFrame(Action action);
ICoroutine NextFrame(RoutineHost host, Action action);

/// With no frames to skip, `action` runs at once.
ICoroutine AfterXFrames(int frames_to_skip, Action action);
ICoroutine AfterXFrames(RoutineHost host, int frames_to_skip, Action action);

/// Calls `work` at once, and then every frame.
ICoroutine EveryFrame(Repeated work);
ICoroutine EveryFrame(RoutineHost host, Repeated work);

/// Calls `work` at once, and then after every `seconds` of real time, but at most once a frame.
ICoroutine EveryXSeconds(float seconds, Repeated work);
ICoroutine EveryXSeconds(float seconds, RoutineHost host, Repeated work);
/// The same, beginning with a wait.
ICoroutine EveryXSecondsWithDelay(float seconds, Repeated work);

/// A stream with one event for each repetition of the routine that `start` makes, which `tracker` stops.
std::pair<IRxObservable2<Unit>, ICoroutine> EveryXObservable(
    const ITracker& tracker, const std::function<ICoroutine(Repeated)>& start);

/// Runs `action` once `object` has been active for `delay` seconds of fixed steps; at once for no delay. The
/// result cancels it.
Action WithDelayFixedUpdate(SceneObject& object, float delay, Action action);

// The routines behind the above, for use as parts of others.

Routine AfterThis(Routine routine, Action action);
Routine NextFrameEnumerator(Action action);
Routine EveryFrameEnumerator(Action action);
Routine EveryWaitEnumerator(Wait wait, Repeated work);
Routine EveryWaitEnumeratorWithInitialDelay(Wait wait, Repeated work);

/// Calls `on_item(item, index)` for every item, spread over about `wait_count` waits.
template <class Items, class F>
Routine OverNYieldInstructions(Items items, int wait_count, F on_item, Wait wait = engine::NextFrame()) {
  const int chunk_size = std::max(static_cast<int>(std::size(items)) / std::max(wait_count, 1), 1);
  int index = 0;
  for (const auto& item : items) {
    on_item(item, index);
    if (index++ % chunk_size == 0) co_await wait;
  }
}

/// Starts the next step of an `InAsyncSeq`. The rest belongs to the future that it waits for.
template <class A, class F, class B>
void TakeStep(const std::shared_ptr<std::deque<A>>& rest, F start_step, const RxRef<Option<B>>& latest) {
  if (rest->empty()) return;
  const A item = std::move(rest->front());
  rest->pop_front();
  start_step(item).Subscribe([=](const B& result) {
    latest.Set(Some(result));
    TakeStep(rest, start_step, latest);
  });
}

/// Starts a future for each item when the one before has completed. The value holds the latest result.
template <class Items, class F, class A = typename Items::value_type,
          class B = typename ResultOf<F, A>::Value>
IRxVal<Option<B>> InAsyncSeq(const Items& items, F start_step) {
  const RxRef<Option<B>> latest;
  TakeStep(std::make_shared<std::deque<A>>(items.begin(), items.end()), std::move(start_step), latest);
  return latest;
}

}  // namespace library::ASync
