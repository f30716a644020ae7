#pragma once

#include <source_location>

#include "library/reactive/comparer.h"
#include "library/reactive/observable.h"
#include "library/reactive/rx_version.h"

namespace library {

/// A stream that has a current value: the machinery behind an `IRxVal`.
template <class A>
class ValueStream : public StreamOf<A> {
 public:
  ValueStream(A value, Comparer<A> comparer, UntypedSource source = nullptr)
      : StreamOf<A>(std::move(source), QueueOrder::AsSubmitted),
        comparer_(std::move(comparer)),
        value_(std::move(value)) {}

  virtual A value() {
    Pull();
    return value_;
  }
  RxVersion version() {
    Pull();
    return version_;
  }

  void Subscribe(const ITracker& tracker, UntypedHandler handler, ISubscription& subscription) final {
    Pull();
    const Stream::Record record = this->AddSubscriber(tracker, std::move(handler), subscription);
    Pull();
    const A current = value_;
    record->onEvent(&current);
  }

 protected:
  /// Brings the value up to date before it is read.
  virtual void Pull() {}

  /// Takes `value` if it is a change, and says whether it was.
  bool Store(const A& value) {
    if (!CompareAndSet(comparer_, value_, value)) return false;
    ++version_;
    return true;
  }

  std::string Describe(std::string_view kind, std::string_view value_label) const {
    return fmt::format("{}({} subs, version={}, {}={})", kind, this->subscriberCount(), version_.ToString(),
                       value_label, TextOrEmpty(value_));
  }

 private:
  Comparer<A> comparer_;
  A value_;
  RxVersion version_;
};

/// A value that never changes, and so keeps no subscribers.
template <class A>
class RxValStatic final : public ValueStream<A> {
 public:
  explicit RxValStatic(A value) : ValueStream<A>(std::move(value), nullptr) {}

  Stream::Record AddSubscriber(const ITracker&, UntypedHandler handler, ISubscription&) override {
    return std::make_shared<ObservableSubscription>(std::move(handler));
  }
  std::string ToString() override { return CaseText("RxValStatic", this->value()); }
};

/// A value that can be read at any time and is also the stream of its changes, which arrive in the order in
/// which they happened. `Subscribe` begins with the current value.
template <class A>
class IRxVal : public IRxObservable2<A> {
 public:
  /// A constant that holds a default-made `A`.
  IRxVal() : IRxVal(std::make_shared<RxValStatic<A>>(A())) {}
  explicit IRxVal(std::shared_ptr<ValueStream<A>> stream) : IRxObservable2<A>(std::move(stream)) {}

  /// A derived value may recompute, and what that runs may drop this very handle.
  A value() const { return stream()->value(); }
  RxVersion version() const { return stream()->version(); }

  /// The version, for a handler that this value calls: that runs only while the value lives, and keeping the
  /// value there would make it keep itself.
  std::function<RxVersion()> VersionWhileAlive() const {
    return [stream = std::weak_ptr(stream())] {
      const auto alive = stream.lock();
      return alive ? alive->version() : RxVersion();
    };
  }

  /// The same value, for a handler that reads it: this view keeps neither the value's connection to its
  /// sources nor, once those can no longer push into it, its subscribers. A chain whose handlers read one
  /// another's values this way is let go when nothing can change or read it any more.
  IRxVal Reader() const {
    return IRxVal(std::static_pointer_cast<ValueStream<A>>(this->stream_->shared_from_this()));
  }

  /// Hears of later changes only. A derived value is not brought up to date first. `location`, the caller's
  /// place, is not used.
  ISubscription SubscribeWithoutEmit(
      const ITracker& tracker, ValueHandler<A> on_event,
      std::source_location /*location*/ = std::source_location::current()) const {
    ISubscription subscription;
    std::shared_ptr(this->stream_)->AddSubscriber(tracker, std::move(on_event).ToUntyped(), subscription);
    return subscription;
  }

  /// The subscription ends just after the handler has run. Nobody need own it.
  ISubscription SubscribeWithoutEmitForOneEvent(const ITracker& tracker, ValueHandler<A> on_event) const {
    const auto subscription = std::make_shared<ISubscription>();
    return *subscription = SubscribeWithoutEmit(tracker, [=](const A& value) {
      on_event(value);
      subscription->Dispose();
    });
  }

  ISubscription SubscribeWithSubTrackerWithoutEmit(const ITracker& tracker, auto on_change) const {
    return SubscribeWithoutEmit(tracker, WithSubTracker(tracker, std::move(on_change)));
  }

 private:
  std::shared_ptr<ValueStream<A>> stream() const {
    return std::static_pointer_cast<ValueStream<A>>(this->stream_);
  }
};

namespace RxValFn {

/// A constant.
template <class T>
IRxVal<T> A(T value) {
  return IRxVal<T>(std::make_shared<RxValStatic<T>>(std::move(value)));
}

}  // namespace RxValFn
}  // namespace library
