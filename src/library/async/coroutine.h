#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "library/functional/future.h"
#include "library/reactive/subscription.h"

namespace library {

enum class CoroutineState : uint8_t { Running, Stopped, Finished };

constexpr bool IsRunning(CoroutineState state) {
  return state == CoroutineState::Running;
}
/// True for a stopped one too.
constexpr bool IsFinished(CoroutineState state) {
  return !IsRunning(state);
}

/// Is given true when the work ran to its end, and false when it was stopped.
using CoroutineFinishedOrStopped = ValueHandler<bool>;

/// A shared handle to work that spans frames. Disposing it stops the work; dropping it does not. A
/// default-made one has been stopped.
class ICoroutine : public IDisposable {
 public:
  /// What the copies of a handle share.
  class Body : public IDisposable::Body {
   public:
    virtual bool TellsLateHandlers() const { return true; }

    Future<bool> ended;
  };

  ICoroutine() = default;
  explicit ICoroutine(std::shared_ptr<Body> body) : IDisposable(std::move(body)) {}

  CoroutineState state() const;
  bool IsRunning() const { return library::IsRunning(state()); }
  bool IsFinished() const { return !IsRunning(); }
  void Stop() const { Dispose(); }

  /// Adds a handler for the end; disposing the result removes it.
  IDisposable OnFinish(CoroutineFinishedOrStopped handler) const;
  /// The same, and for every kind of work the handler is called at once if the end is past.
  ISubscription OnComplete(CoroutineFinishedOrStopped handler) const;
  IFuture<bool> ToFuture() const;
  /// For `co_await other.Finished()`.
  Wait Finished() const;
};

/// Starts a routine on `host` and runs it to its first wait. A stop takes effect at its next step, or in the
/// running one. If the host goes or the routine throws, the handle stays `Running` for good.
class EngineCoroutine : public ICoroutine {
 public:
  EngineCoroutine(Component& host, Routine routine);
};

}  // namespace library
