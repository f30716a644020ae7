#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "library/functional/future.h"
#include "library/reactive/tracker.h"

namespace library {

/// Runs at most so many tasks at once; further requests wait in the order of their arrival. Copies are the
/// same queue, and its owner disposes it.
template <class Params, class Return>
class ASyncNAtATimeQueue {
 public:
  using Execute = std::function<IFuture<Return>(const Params&)>;

  ASyncNAtATimeQueue(uint32_t max_tasks, Execute execute)
      : state_(std::make_shared<State>(max_tasks, std::move(execute))) {}

  IFuture<Return> Enqueue(Params params) const {
    if (state_->running < state_->max_tasks) return Start(state_, params);
    state_->waiting.push_back({std::move(params)});
    return state_->waiting.back().result;
  }

  uint32_t running() const { return state_->running; }
  uint32_t queued() const { return static_cast<uint32_t>(state_->waiting.size()); }

  /// Stops listening to the running tasks: they keep their slots, and the waiting ones never start.
  void Dispose() const { state_->tracker.Dispose(); }

 private:
  struct QueueEntry {
    Params params;
    Future<Return> result;
  };

  struct State {
    uint32_t max_tasks;
    Execute execute;
    uint32_t running = 0;
    std::deque<QueueEntry> waiting;
    DisposableTracker tracker;
  };

  static IFuture<Return> Start(std::shared_ptr<State> state, const Params& params) {
    ++state->running;
    IFuture<Return> task;
    try {
      task = state->execute(params);
    } catch (...) {
      FreeSlot(state);
      throw;
    }
    state->tracker.Track(task.Subscribe([state] { FreeSlot(state); }));
    return task;
  }

  static void FreeSlot(const std::shared_ptr<State>& state) {
    --state->running;
    if (state->waiting.empty()) return;
    const QueueEntry next = std::move(state->waiting.front());
    state->waiting.pop_front();
    const auto pass_on = [result = next.result](const Return& value) { result.Complete(value); };
    state->tracker.Track(Start(state, next.params).Subscribe(pass_on));
  }

  std::shared_ptr<State> state_;
};

namespace ASyncNAtATimeQueueFn {

/// `execute` takes the parameters, and either gives a future or takes a promise as well.
template <class Params, class Return, class F>
ASyncNAtATimeQueue<Params, Return> A(F execute, uint16_t max_tasks = 1) {
  if constexpr (std::invocable<F&, const Params&>) {
    return {max_tasks, std::move(execute)};
  } else {
    return {max_tasks, [execute](const Params& params) {
              return FutureFn::Async<Return>([&](IPromise<Return> promise) { execute(params, promise); });
            }};
  }
}

}  // namespace ASyncNAtATimeQueueFn
}  // namespace library
