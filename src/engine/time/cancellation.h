#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

/// Thrown inside a task whose wait was cancelled. It ends the task quietly unless caught.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : runtime_error("The operation was cancelled.") {}
};

/// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const { return state_ && state_->cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }
  /// Runs `action` on cancellation, or at once if that has happened.
  void OnCancelled(std::function<void()> action) const;

 private:
  friend class CancellationSource;

  struct State {
    bool cancelled = false;
    std::vector<std::function<void()>> actions;
  };

  std::shared_ptr<State> state_;
};

/// Hands out a token and cancels it. Copies share the token.
class CancellationSource {
 public:
  CancellationSource();

  const CancellationToken& Token() const { return token_; }
  void Cancel() const;

 private:
  CancellationToken token_;
};

}  // namespace engine
