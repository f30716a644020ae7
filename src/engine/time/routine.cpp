/*
 * Drives chains of coroutines from one wait to the next. `Resume` steps the outermost routine,
 * `Advance` works down to the innermost unfinished one, and `Current` follows the same chain to
 * the wait that is queued next. A routine that ends, is cancelled or is stopped is not queued
 * again.
 */
#include "engine/time/routine.h"

#include "engine/base/app_wide.h"
#include "engine/base/log.h"
#include "engine/time/running_routine.h"

namespace engine {

bool Routine::Step(const bool* stop) {
  if (Advance(stop)) return !(stop && *stop);
  RethrowError();
  return false;
}

bool Routine::Advance(const bool* stop) {
  promise_type& promise = frame_.promise();
  while (!frame_.done()) {
    if (promise.nested && promise.nested->Advance(stop)) return true;
    if (stop && *stop) return true;
    // A nested routine that gets here has ended, so the outer one goes on in the same call, and
    // its `await_resume` rethrows any error left.
    promise.nested = nullptr;
    frame_.resume();
    if (!promise.nested) return !frame_.done();
  }
  return false;
}

const Wait& Routine::Current() const {
  const promise_type& promise = frame_.promise();
  return promise.nested ? promise.nested->Current() : *promise.wait;
}

void Routine::RethrowError() const {
  if (frame_.promise().error) std::rethrow_exception(std::exchange(frame_.promise().error, {}));
}

void RunningRoutine::Resume() {
  if (ended_) return;
  bool waits = false;
  stepping_ = true;
  Guarded([&] {
    try {
      waits = routine_->Step(&ended_);
    } catch (const Cancelled&) {
      // Cancelling is an ordinary way to end.
    }
  });
  stepping_ = false;
  waits ? AppWide<Scheduler>().Add(shared_from_this(), routine_->Current()) : Stop();
}

void RunningRoutine::Stop() {
  ended_ = true;
  // A frame must not be destroyed while it runs. A stop from inside only sets the flag, and
  // `Resume` calls this again after the step.
  if (!stepping_) std::exchange(routine_, std::nullopt);
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->IsAbandoned();
}

void RoutineHandle::Stop() const {
  if (const auto routine = routine_.lock()) routine->Stop();
}

Wait RoutineHandle::Finished() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace engine
