#pragma once

// Futures in tasks and routines. A future is polled as each frame starts, so whoever completes it never runs
// the waiting code.

#include "engine/time/clock.h"
#include "engine/time/task.h"
#include "library/functional/future.h"

namespace library {

/// Done at once if the future is completed.
template <class A>
Task<A> ToAsyncTask(IFuture<A> future) {
  while (!future.isCompleted()) co_await NextFrameStart();
  co_return *future.CurrentValue();
}

/// Gives nothing once more than `timeout` seconds of game time have passed. Zero or less sets no limit.
template <class A>
Task<Option<A>> ToAsyncTask(IFuture<A> future, float timeout) {
  const double deadline = AppWide<Clocks>().game + timeout + Clocks::kTolerance;
  while (!future.isCompleted() && !(timeout > 0 && AppWide<Clocks>().game > deadline)) {
    co_await NextFrameStart();
  }
  co_return future.CurrentValue();
}

/// In a task: `const int result = co_await future;`.
template <class A>
Task<A> operator co_await(const IFuture<A>& future) {
  return ToAsyncTask(future);
}

/// In a routine: `co_await Completed(future);`.
template <class A>
Wait Completed(IFuture<A> future) {
  return Until([future] { return future.isCompleted(); });
}

template <class T, class A>
Task<> CompleteWhenDone(Task<T> task, Future<A> future) {
  if constexpr (std::is_void_v<T>) {
    co_await task;
    future.Complete();
  } else {
    A result = co_await task;
    future.Complete(std::move(result));
  }
}

/// A task that fails is logged, and leaves the future pending.
template <class T, class A = std::conditional_t<std::is_void_v<T>, Unit, T>>
IFuture<A> ToFuture(Task<T> task) {
  const Future<A> future;
  CompleteWhenDone(std::move(task), future);
  return future;
}

}  // namespace library
