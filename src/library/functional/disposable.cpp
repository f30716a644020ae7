/*
 * Gives a shared handle two ways to run a closing action: one gives the action up before calling
 * it, the other counts itself done only after the action has returned.
 */
#include "library/functional/disposable.h"

#include <utility>

#include "engine/base/traits.h"

namespace library {
namespace {

class RunsOnce final : public IDisposable::Body {
 public:
  explicit RunsOnce(std::function<void()> action) : action_(std::move(action)) {}

  void Dispose() override {
    // Emptying the member first makes a nested `Dispose` find nothing to run.
    if (const auto action = std::exchange(action_, nullptr)) action();
  }

 private:
  std::function<void()> action_;
};

class RunsUntilDone final : public IDisposable::Body {
 public:
  explicit RunsUntilDone(std::function<void()> action) : action_(std::move(action)) {}

  void Dispose() override {
    if (disposed_) return;
    action_();
    // Set last, so that an action that throws is run again by the next `Dispose`.
    disposed_ = true;
  }

 private:
  std::function<void()> action_;
  bool disposed_ = false;
};

}  // namespace

void IDisposable::Dispose() const {
  // The local copy keeps the body alive while it runs, even if the action overwrites this handle.
  if (const auto body = body_) body->Dispose();
}

std::string IDisposable::ToString() const {
  const Body* body = body_.get();
  return body ? TypeName(typeid(*body)) : "EmptyDisposable";
}

IDisposable ActionDisposable(std::function<void()> action) {
  return std::make_shared<RunsOnce>(std::move(action));
}

IDisposable DisposableAction(std::function<void()> action) {
  return std::make_shared<RunsUntilDone>(std::move(action));
}

}  // namespace library
