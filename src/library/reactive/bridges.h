#pragma once

// Futures and the engine's events as streams and reactive values.

#include "engine/data/event.h"
#include "engine/time/cancellation.h"
#include "library/reactive/rx_val.h"

namespace library {

/// Empty until the future completes.
template <class A>
IRxVal<Option<A>> ToRxVal(const IFuture<A>& future) {
  const auto connect = [future](const ValueHandler<Option<A>>& push) {
    const IDisposable waiting = future.Subscribe([push](const A& value) { push(Some(value)); });
    return Subscription([waiting] { waiting.Dispose(); });
  };
  return RxVal<Option<A>>(None, RecomputeValueFn::Always([future] { return future.CurrentValue(); }),
                          connect);
}

/// One event, at completion; none for a future that is completed already.
template <class A>
IRxObservable2<A> ToRxObservable(const IFuture<A>& future) {
  const Subject2<A> completion;
  future.Subscribe([completion](const A& value) { completion.Push(value); });
  return completion;
}

/// What an event carries, or `Unit` for one such as a button's click, until `tracker` is disposed. The event
/// may go before the tracker.
template <class... Args, class A = std::decay_t<std::tuple_element_t<0, std::tuple<Args..., Unit>>>>
IRxObservable2<A> ToRxObservable(Event<Args...>& event, const ITracker& tracker) {
  const Subject2<A> events;
  tracker.Track(event.AddWithRemover([events](Args... args) { events.Push(args...); }));
  return events;
}

/// Follows a property: something shared that has a `Value()` and a `Changed()` event which carries it.
template <class Property, class A = std::decay_t<decltype(std::declval<Property>()->Value())>>
IRxVal<A> ToRxVal(Property property) {
  const auto read = [property] { return property->Value(); };
  return RxVal<A>(read(), RecomputeValueFn::Always(read), [property](const ValueHandler<A>& push) {
    return Subscription(property->Changed().AddWithRemover(push));
  });
}

/// Calls `action(value, cancellation)` at each event, until it cancels.
template <class A>
void SubscribeWithCancellation(Event<A>& event, auto action) {
  const CancellationSource cancellation;
  cancellation.Token().OnCancelled(event.AddWithRemover([=](A value) { action(value, cancellation); }));
}

}  // namespace library
