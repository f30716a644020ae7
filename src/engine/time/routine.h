#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/time/wait.h"

namespace engine {

/// Work that spans frames, written as a coroutine that awaits `Wait`s and other routines. It does nothing
/// until it is started on a component or awaited. Take parameters by value, and never write one as a
/// capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    void WaitFor(const Wait& next) { wait = &next; }

    const Wait* wait = nullptr;  ///< Lives in the suspended frame.
    Routine* nested = nullptr;   ///< Likewise.
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Runs to the next wait, through nested routines without losing a frame. False once the routine has ended.
  /// An exception that left the routine comes out here. While `*stop` is set, no further piece of it is run.
  bool Step(const bool* stop = nullptr);
  /// What the routine waits for, after `Step` gave true.
  const Wait& Current() const;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().nested = this; }
  void await_resume() const { RethrowError(); }

 private:
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}
  bool Advance(const bool* stop);
  void RethrowError() const;

  Frame frame_;
};

class RunningRoutine;

/// Names a routine that was started. An empty handle counts as one that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  /// Safe from inside the routine, which then ends at its next wait.
  void Stop() const;
  /// For `co_await other.Finished()`.
  Wait Finished() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace engine
