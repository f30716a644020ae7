#pragma once

#include <memory>
#include <vector>

#include "library/functional/disposable.h"
#include "library/functional/option.h"
#include "library/functional/unit.h"
#include "library/functional/value_handler.h"

namespace library {

/// A light stream: something to subscribe to, with no tracker, queue or error handling. The re-entrant
/// streams are `IRxObservable2`; the two kinds do not convert.
template <class A>
class IRxObservable {
 public:
  using SubscribeFunction = std::function<IDisposable(UntypedHandler)>;

  /// A stream that never delivers.
  IRxObservable() = default;
  explicit IRxObservable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  /// The subscription lasts until its handle is disposed, whether or not the handle is kept.
  IDisposable Subscribe(ValueHandler<A> action) const {
    return subscribe_ ? subscribe_(std::move(action).ToUntyped()) : IDisposable();
  }

  /// `mapper` runs once per subscriber and value.
  template <class F>
  auto Map(F mapper) const {
    using B = ResultOf<F, A>;
    return IRxObservable<B>([source = *this, mapper](UntypedHandler handler) {
      const auto action = ValueHandler<B>::FromUntyped(std::move(handler));
      return source.Subscribe([mapper, action](const A& value) { action(mapper(value)); });
    });
  }

 private:
  SubscribeFunction subscribe_;
};

/// The subscribers of a `Subject` of any type. Copies share them.
class SubjectSubscribers {
 public:
  SubjectSubscribers();

  std::function<IDisposable(UntypedHandler)> SubscribeFunction() const;
  void Deliver(const void* value) const;

 private:
  using Handlers = std::vector<std::shared_ptr<UntypedHandler>>;

  std::shared_ptr<Handlers> handlers_;
};

/// A light stream that its owner pushes into. A push reaches those who were subscribed when it began, a push
/// from a handler nests, and a handler's exception reaches the pusher. Copies are the same subject.
template <class A>
class Subject : private SubjectSubscribers, public IRxObservable<A> {
 public:
  Subject() : IRxObservable<A>(SubjectSubscribers::SubscribeFunction()) {}

  void Push(A value) const { Deliver(&value); }
  void Push() const requires std::same_as<A, Unit> { Push(Unit()); }
};

}  // namespace library
