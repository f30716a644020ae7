#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/handle.h"
#include "engine/time/wait.h"

namespace engine {

namespace detail {

/// The outcome of a task, and who waits for it. An error that nobody looked at is logged when this goes.
struct TaskOutcome {
  ~TaskOutcome();
  void Finish();
  [[noreturn]] void RethrowError();

  bool done = false;
  bool error_seen = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskState : TaskOutcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

class TaskFrame;

/// What the promises of all tasks share.
class TaskPromiseBase {
 public:
  ~TaskPromiseBase();

  std::suspend_never initial_suspend() { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { outcome_->error = std::current_exception(); }

  void WaitFor(const Wait& wait);
  /// For awaiters: resumes the task when called, unless the task has been abandoned in the meantime.
  std::function<void()> Resumer() const;

 protected:
  void Begin(std::coroutine_handle<> coroutine, std::shared_ptr<TaskOutcome> outcome);

  Handle<const Object> owner_;

 private:
  std::shared_ptr<TaskFrame> frame_;
  std::shared_ptr<TaskOutcome> outcome_;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void> : TaskPromiseBase {
  void return_void() { state->value.emplace(); }
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

}  // namespace detail

/// Work with a result that starts at once and runs on whether or not anybody keeps the task. It can await
/// `Wait`s and other tasks. A task that is a member function of a component ends as cancelled when that
/// component is destroyed; any other must take what it needs by value.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::TaskReturn<T> {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Object*>)
        this->owner_ = &first;
    }

    Task get_return_object() {
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), this->state);
      return Task(this->state);
    }
  };

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool IsDone() const { return state_->done; }
  /// The result of a task that is done; throws what the task threw.
  T Result() const {
    if (!state_->value) state_->RethrowError();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }
  /// Runs `action` when the task is done, or at once if it is.
  void OnDone(std::function<void()> action) const {
    IsDone() ? action() : state_->continuations.push_back(std::move(action));
  }
  /// How a routine waits for a task: `co_await task.Finished()`.
  Wait Finished() const {
    return Until([state = state_] { return state->done; });
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    OnDone(waiting.promise().Resumer());
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

/// A task that a callback completes. Copies share it, and only the first outcome counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (state_->done) return;
    state_->value.emplace(std::forward<Value>(value)...);
    std::shared_ptr(state_)->Finish();
  }
  void Fail(const std::exception_ptr& error) const {
    if (state_->done) return;
    state_->error = error;
    std::shared_ptr(state_)->Finish();
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

/// True as soon as `task` is done, or false once `limit` has passed: `co_await FinishesWithin(task,
/// Seconds(2))`. The task itself runs on either way.
template <class T>
Task<bool> FinishesWithin(Task<T> task, Wait limit) {
  const TaskSource<bool> verdict;
  task.OnDone([verdict] { verdict.Complete(true); });
  [](Wait wait, TaskSource<bool> late) -> Task<> {
    co_await wait;
    late.Complete(false);
  }(std::move(limit), verdict);
  return verdict.GetTask();
}

}  // namespace engine
