#pragma once

#include <source_location>

#include "library/functional/future.h"
#include "library/functional/option.h"
#include "library/functional/unit.h"
#include "library/reactive/stream.h"

namespace library {

/// Connects a stream to its source: is given the stream's own push, and gives the handle that disconnects.
template <class A>
using SubscribeToSource = std::function<ISubscription(const ValueHandler<A>& push)>;

template <class A>
UntypedSource ToUntypedSource(SubscribeToSource<A> subscribe) {
  return [subscribe = std::move(subscribe)](UntypedHandler push) {
    return subscribe(ValueHandler<A>::FromUntyped(std::move(push)));
  };
}

/// A handler with a sub-tracker that `tracker` owns. It empties that, and then calls `on_change` with its
/// values and with it. `location` is where the sub-tracker is made.
template <class F>
class WithSubTracker {
 public:
  WithSubTracker(const ITracker& tracker, F on_change,
                 std::source_location location = std::source_location::current())
      : on_change_(std::move(on_change)), sub_tracker_(location) {
    tracker.Track(sub_tracker_);
  }

  template <class... Values>
  requires std::invocable<F&, const Values&..., const ITracker&>
  void operator()(const Values&... values) {
    sub_tracker_.Dispose();
    on_change_(values..., static_cast<const ITracker&>(sub_tracker_));
  }

 private:
  F on_change_;
  DisposableTracker sub_tracker_;
};

/// What a stream offers whatever the type of its events. Copies are the same stream.
class UntypedObservable {
 public:
  int subscriberCount() const { return stream_ ? stream_->subscriberCount() : 0; }
  /// The connection function of a stream that has a source.
  Option<UntypedSource> maybeSubscribeToSource() const {
    return stream_ && stream_->source() ? Some(stream_->source()) : None;
  }

  bool operator==(const UntypedObservable&) const = default;
  size_t GetHashCode() const { return std::hash<Stream*>()(stream_.get()); }
  std::string ToString() const { return stream_ ? stream_->ToString() : "EmptyObservable"; }

 protected:
  std::shared_ptr<Stream> stream_;
};

/// A stream of events, delivered at once and in the order of subscribing. An event submitted during a
/// delivery waits for its end. A handler that throws is logged and loses its subscription.
template <class A>
class IRxObservable2 : public UntypedObservable {
 public:
  using Value = A;

  /// A stream that never delivers.
  IRxObservable2() = default;

  /// The subscription belongs to `tracker`. A reactive value calls the handler with its current value before
  /// this returns.
  ISubscription Subscribe(const ITracker& tracker, ValueHandler<A> on_event) const {
    ISubscription subscription;
    Subscribe(tracker, std::move(on_event), subscription);
    return subscription;
  }

  /// For a handler that takes its own subscription too, and thereby owns it.
  template <std::invocable<const A&, const ISubscription&> F>
  ISubscription Subscribe(const ITracker& tracker, F on_change) const {
    const auto subscription = std::make_shared<ISubscription>();
    const auto handler = [=](const A& event) mutable { on_change(event, std::as_const(*subscription)); };
    Subscribe(tracker, handler, *subscription);
    return *subscription;
  }

  /// Ends the subscription in `slot` and puts a new one there, which nothing else owns.
  void SubscribeLast(std::derived_from<IDisposable> auto& slot, ValueHandler<A> on_change) const {
    slot.Dispose();
    slot = Subscribe(NoOpDisposableTracker::instance(), std::move(on_change));
  }

  /// `on_change` also takes a tracker, whose entries last until the next event or the end of `tracker`.
  ISubscription SubscribeWithSubTracker(const ITracker& tracker, auto on_change) const {
    return Subscribe(tracker, ValueHandler<A>(WithSubTracker(tracker, std::move(on_change))));
  }

  /// The subscription ends just before the handler runs. Nobody need own it.
  ISubscription subscribeForOneEvent(const ITracker& tracker, ValueHandler<A> on_event) const {
    return Subscribe(tracker, [on_event](const A& event, const ISubscription& subscription) {
      subscription.Unsubscribe();
      on_event(event);
    });
  }

  /// Completes with the first event.
  IFuture<A> ToFuture() const {
    Future<A> first;
    subscribeForOneEvent(NoOpDisposableTracker::instance(),
                         [first](const A& event) { first.Complete(event); });
    return first;
  }

 protected:
  explicit IRxObservable2(const std::shared_ptr<Stream>& stream) { stream_ = stream; }

 private:
  void Subscribe(const ITracker& tracker, ValueHandler<A> on_event, ISubscription& subscription) const {
    if (const auto stream = stream_)
      stream->Subscribe(tracker, std::move(on_event).ToUntyped(), subscription);
  }
};

/// A stream that is connected to its source from its first subscriber until its last one leaves.
template <class A>
class Observable : public IRxObservable2<A> {
 public:
  explicit Observable(SubscribeToSource<A> subscribe)
      : IRxObservable2<A>(
            Stream::ForHandles(std::make_shared<StreamOf<A>>(ToUntypedSource(std::move(subscribe))))) {}

  static IRxObservable2<A> empty() { return {}; }
};

/// A stream that its owner pushes into: keep it, and hand it out as an `IRxObservable2`.
template <class A>
class Subject2 : public IRxObservable2<A> {
 public:
  Subject2() : IRxObservable2<A>(std::make_shared<StreamOf<A>>()) {}

  void Push(A value) const { std::static_pointer_cast<StreamOf<A>>(this->stream_)->Submit(std::move(value)); }
  void Push() const requires std::same_as<A, Unit> { Push(Unit()); }

 private:
  std::shared_ptr<const void> push_right_ = Stream::PushRight(this->stream_);
};

template <class A>
using ISubject = Subject2<A>;

namespace ObservableFn {

template <class A>
IRxObservable2<A> Empty() {
  return {};
}

/// Wraps a callback registration. `register_callback` is given the push, and what it returns is given to
/// `unregister_callback` when the last subscriber leaves.
template <class A>
IRxObservable2<A> FromEvent2(auto register_callback, auto unregister_callback) {
  return Observable<A>([=](const ValueHandler<A>& push) {
    return Subscription([=, token = register_callback(push)] { unregister_callback(token); });
  });
}

/// For registrations that know a callback by its address: both functions are given the very same one.
template <class A, class Callback = std::function<void(const A&)>>
IRxObservable2<A> FromEvent(auto register_callback, auto unregister_callback) {
  return FromEvent2<A>(
      [=](const ValueHandler<A>& push) {
        const auto callback =
            std::make_shared<const Callback>([push](const auto&... event) { push(A(event...)); });
        register_callback(*callback);
        return callback;
      },
      [=](const auto& callback) { unregister_callback(*callback); });
}

/// `FromEvent` for callbacks that take nothing.
IRxObservable2<Unit> FromEventUnit(auto register_callback, auto unregister_callback) {
  return FromEvent<Unit, std::function<void()>>(register_callback, unregister_callback);
}

}  // namespace ObservableFn
}  // namespace library
