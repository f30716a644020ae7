#pragma once

#include <memory>
#include <vector>

#include "library/functional/disposable.h"
#include "library/functional/option.h"
#include "library/functional/unit.h"
#include "library/functional/value_handler.h"

namespace library {

template <class A>
class Future;

/// The subscribers that wait for a future of any type.
class FutureSubscribers : public std::enable_shared_from_this<FutureSubscribers> {
 public:
  IDisposable Add(UntypedHandler handler);
  /// Calls each subscriber once, in order, unless its subscription is disposed before its turn.
  void Deliver(const void* value);

  /// A share in the right to complete the future. Once the last share has gone nothing can, so a pending
  /// future lets go of its subscribers, and of whatever they keep.
  static std::shared_ptr<const void> CompletionRight(const std::shared_ptr<FutureSubscribers>& future);

  static void ReportSecondCompletion(const std::string& rejected, const std::string& kept);

 private:
  void Close();

  std::vector<std::shared_ptr<UntypedHandler>> handlers_;
  bool closed_ = false;
};

/// What the two sides of a future share.
template <class A>
struct FutureState : FutureSubscribers {
  Option<A> result;
};

/// The read side of a result that comes once, or never: there is no failure and no cancelling. Copies are the
/// same future. A subscriber's exception reaches whoever completed it.
template <class A>
class IFuture {
 public:
  using Value = A;

  /// A future that never completes, and keeps no subscribers.
  IFuture() = default;

  bool isCompleted() const { return state_ && state_->result; }
  Option<A> CurrentValue() const { return state_ ? state_->result : None; }

  /// Calls `action` at completion, or at once if that is past. The handle need not be kept.
  IDisposable Subscribe(ValueHandler<A> action) const {
    if (!state_) return {};
    if (!isCompleted()) return state_->Add(std::move(action).ToUntyped());
    action(*CurrentValue());
    return {};
  }

  template <class F>
  IFuture<ResultOf<F, A>> Map(F mapper) const {
    Future<ResultOf<F, A>> result;
    Subscribe([result, mapper](const A& value) mutable { result.Complete(mapper(value)); });
    return result;
  }

  /// Completes with the value of the future that `next` gives.
  template <class F, class B = typename ResultOf<F, A>::Value>
  IFuture<B> FlatMap(F next) const {
    Future<B> result;
    Subscribe([result, next](const A& value) mutable {
      next(value).Subscribe([result](const B& inner) { result.Complete(inner); });
    });
    return result;
  }

  /// Never completes if `collector` gives an empty option.
  template <class F, class B = typename ResultOf<F, A>::Value>
  IFuture<B> Collect(F collector) const {
    Future<B> result;
    Subscribe([result, collector](const A& value) mutable {
      if (const auto collected = collector(value)) result.TryComplete(*collected);
    });
    return result;
  }

  IFuture<Unit> DiscardValue() const {
    return Map([](const A&) { return Unit(); });
  }

  bool operator==(const IFuture&) const = default;

 protected:
  explicit IFuture(std::shared_ptr<FutureState<A>> state) : state_(std::move(state)) {}

  std::shared_ptr<FutureState<A>> state_;
};

/// The write side of a future. A default-made promise has nobody waiting for it.
template <class A>
class IPromise {
 public:
  /// A second completion is a mistake: it is logged, and the first value stays.
  void Complete(A value) const {
    if (!state_->result) return TryComplete(std::move(value));
    FutureSubscribers::ReportSecondCompletion(TextOrEmpty(value), TextOrEmpty(*state_->result));
  }

  /// For completers that race: all but the first are ignored.
  void TryComplete(A value) const {
    const auto state = state_;
    if (state->result) return;
    state->result = Some(std::move(value));
    state->Deliver(&*state->result);
  }

  void Complete() const requires std::same_as<A, Unit> { Complete(Unit()); }
  void TryComplete() const requires std::same_as<A, Unit> { TryComplete(Unit()); }

  bool operator==(const IPromise&) const = default;

 protected:
  std::shared_ptr<FutureState<A>> state_ = std::make_shared<FutureState<A>>();

 private:
  std::shared_ptr<const void> completion_right_ = FutureSubscribers::CompletionRight(state_);
};

/// A new pending future with both of its sides: keep it, and hand it out as an `IFuture` or an `IPromise`.
template <class A>
class Future : public IPromise<A>, public IFuture<A> {
 public:
  Future() : IFuture<A>(IPromise<A>::state_) {}

  static IFuture<A> Create(IPromise<A>& promise) {
    const Future future;
    promise = future;
    return future;
  }

  bool operator==(const Future&) const = default;
};

namespace FutureFn {

template <class A>
IFuture<A> Create(IPromise<A>& promise) {
  return Future<A>::Create(promise);
}

/// Runs `body` at once with a new future's promise, and with the future too if it takes one.
template <class A, class Body>
IFuture<A> Async(Body body) {
  Future<A> future;
  if constexpr (std::invocable<Body&, IPromise<A>, IFuture<A>>) {
    body(IPromise<A>(future), IFuture<A>(future));
  } else {
    body(IPromise<A>(future));
  }
  return future;
}

template <class A>
IFuture<A> CreateCompleted(A result) {
  Future<A> future;
  future.TryComplete(std::move(result));
  return future;
}

template <class A>
IFuture<A> CreateIncompletable() {
  return {};
}

}  // namespace FutureFn
}  // namespace library
