#include "engine/time/task.h"

#include <map>
#include <utility>

#include "engine/base/app_wide.h"
#include "engine/base/log.h"
#include "engine/time/scheduler.h"

namespace engine::detail {

/// A task's coroutine, as seen by those who may resume it after it is gone.
class TaskFrame : public Waiter {
 public:
  TaskFrame(std::coroutine_handle<> coroutine, Handle<const Object> owner)
      : coroutine(coroutine), owner_(owner) {}

  bool IsAbandoned() const override { return !coroutine || (owner_.Id() != ObjectId() && !owner_); }
  void Resume() override {
    if (coroutine) IsAbandoned() ? coroutine.destroy() : coroutine.resume();
  }

  std::coroutine_handle<> coroutine;  ///< Null once the task has ended.
  uint64_t number = 0;

 private:
  Handle<const Object> owner_;
};

namespace {

/// Every task that has not ended. Some never do, and go with the app.
struct LiveTasks {
  void ShutDown() {
    while (!frames.empty()) frames.begin()->second->coroutine.destroy();
  }
  ~LiveTasks() { ShutDown(); }

  std::map<uint64_t, TaskFrame*> frames;
  uint64_t last_number = 0;
};

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskOutcome::~TaskOutcome() {
  if (error && !error_seen && !IsCancellation(error)) LogException(error);
}

void TaskOutcome::Finish() {
  done = true;
  for (const auto& continuation : std::exchange(continuations, {})) Guarded(continuation);
}

[[noreturn]] void TaskOutcome::RethrowError() {
  if (!done) throw std::logic_error("The task has no result yet.");
  error_seen = true;
  if (error) std::rethrow_exception(error);
  throw Cancelled();
}

void TaskPromiseBase::Begin(std::coroutine_handle<> coroutine, std::shared_ptr<TaskOutcome> outcome) {
  LiveTasks& live = AppWide<LiveTasks>();
  outcome_ = std::move(outcome);
  frame_ = std::make_shared<TaskFrame>(coroutine, owner_);
  frame_->number = ++live.last_number;
  live.frames[frame_->number] = frame_.get();
}

// The promise outlives the task's locals, so those who wait go on only after these have been destroyed.
TaskPromiseBase::~TaskPromiseBase() {
  LiveTasks& live = AppWide<LiveTasks>();
  live.frames.erase(frame_->number);
  frame_->coroutine = nullptr;
  if (IsAppEnding()) outcome_->continuations.clear();
  outcome_->Finish();
}

void TaskPromiseBase::WaitFor(const Wait& wait) {
  AppWide<Scheduler>().Add(frame_, wait);
}

std::function<void()> TaskPromiseBase::Resumer() const {
  return [frame = frame_] { frame->Resume(); };
}

}  // namespace engine::detail
