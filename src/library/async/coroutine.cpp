/*
 * Runs a routine on a host component and records how it ended. The host is given `RunFlattened`,
 * which steps the caller's routine and passes each of its waits on to the engine through
 * `RelayedWait`. That wrapper and the handle share a `RoutineBody`: disposing only raises a flag,
 * and the wrapper later completes `ended`, from which the state and the handlers are served.
 */
#include "library/async/coroutine.h"

#include "engine/engine.h"

namespace library {
namespace {

struct RoutineBody final : ICoroutine::Body {
  void Dispose() override { should_stop = true; }

  bool should_stop = false;
};

/// Waits on behalf of an inner routine, which has asked the wait's condition already and will itself see a
/// cancellation. A stop ends the polling of a condition.
class RelayedWait {
 public:
  RelayedWait(const Wait& inner, const bool& should_stop) : wait_(inner) {
    // Captures by reference, so the inner wait and the flag must live for as long as the condition
    // is polled.
    if (inner.condition) wait_.condition = [&] { return should_stop || inner.condition(); };
  }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> outer) const { wait_.await_suspend(outer); }
  void await_resume() const {}

 private:
  Wait wait_;
};

Routine RunFlattened(std::shared_ptr<RoutineBody> body, Routine routine) {
  while (routine.Step(&body->should_stop)) {
    const RelayedWait wait(routine.Current(), body->should_stop);
    co_await wait;
  }
  // A stop raised during the last step still counts as stopped, even if the routine got to its
  // end.
  body->ended.Complete(!body->should_stop);
}

std::shared_ptr<RoutineBody> Start(Component& host, Routine routine) {
  auto body = std::make_shared<RoutineBody>();
  // Outside play mode the routine is never started, and its handle stays `Running`.
  if (Engine::IsPlaying()) host.StartRoutine(RunFlattened(body, std::move(routine)));
  return body;
}

}  // namespace

CoroutineState ICoroutine::state() const {
  const Option<bool> finished = ToFuture().CurrentValue();
  if (!finished) return CoroutineState::Running;
  return *finished ? CoroutineState::Finished : CoroutineState::Stopped;
}

IDisposable ICoroutine::OnFinish(CoroutineFinishedOrStopped handler) const {
  // Kinds of work that do not tell late handlers get an empty registration here; `OnComplete`
  // leaves this test out.
  if (IsFinished() && body_ && !static_cast<const Body&>(*body_).TellsLateHandlers()) return {};
  return ToFuture().Subscribe(std::move(handler));
}

ISubscription ICoroutine::OnComplete(CoroutineFinishedOrStopped handler) const {
  // Read before subscribing, since the handler may run during `Subscribe`. After the end there is
  // nothing left to remove.
  const bool was_running = IsRunning();
  const IDisposable registration = ToFuture().Subscribe(std::move(handler));
  if (!was_running) return Subscription::Empty();
  return Subscription([registration] { registration.Dispose(); });
}

IFuture<bool> ICoroutine::ToFuture() const {
  if (!body_) return FutureFn::CreateCompleted(false);
  return static_cast<const Body&>(*body_).ended;
}

Wait ICoroutine::Finished() const {
  // Holds the future, not the handle, so the wait may outlive the handle.
  return Until([ended = ToFuture()] { return ended.isCompleted(); });
}

EngineCoroutine::EngineCoroutine(Component& host, Routine routine)
    : ICoroutine(Start(host, std::move(routine))) {}

}  // namespace library
