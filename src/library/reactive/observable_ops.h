#pragma once

// Streams and values derived from streams. Making one subscribes to nothing: it is connected to its sources
// while it has subscribers, and each connection starts afresh.

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "library/functional/cast.h"
#include "library/reactive/rx_val.h"

namespace library {

template <class A>
IRxObservable2<A> AsObservable(const IRxObservable2<A>& source) {
  return source;
}

/// The stream of whatever `step(event, push)` pushes. Each connection gets its own copy of `step`, so what a
/// mutable lambda captures is the state of that connection.
template <class B, class A, class Step>
IRxObservable2<B> Derive(const IRxObservable2<A>& source, Step step) {
  return Observable<B>([source, step](const ValueHandler<B>& push) {
    return Listen(source, [step = step, push](const A& event) mutable { step(event, push); });
  });
}

template <class A, class F>
IRxObservable2<ResultOf<F, A>> Map(const IRxObservable2<A>& source, F mapper) {
  return Derive<ResultOf<F, A>>(source, [mapper](const A& event, const auto& push) { push(mapper(event)); });
}

/// The contents of the options that `collector` gives.
template <class A, class F, class B = typename ResultOf<F, A>::Value>
IRxObservable2<B> Collect(const IRxObservable2<A>& source, F collector) {
  return Derive<B>(source, [collector](const A& event, const auto& push) {
    if (const auto collected = collector(event)) push(*collected);
  });
}

template <class A>
IRxObservable2<A> Filter(const IRxObservable2<A>& source, auto predicate) {
  return Collect(source, [predicate](const A& event) { return predicate(event) ? Some(event) : None; });
}

template <class A>
IRxObservable2<Unit> DiscardValue(const IRxObservable2<A>& source) {
  return Map(source, [](const A&) { return Unit(); });
}

IRxObservable2<Unit> FilterBool(const IRxObservable2<bool>& source, bool emit_when_true);
IRxObservable2<Unit> FilterTrue(const IRxObservable2<bool>& source);
IRxObservable2<Unit> FilterFalse(const IRxObservable2<bool>& source);

template <class A>
IRxObservable2<std::pair<A, uint64_t>> ZipWithIndex(const IRxObservable2<A>& source) {
  return Derive<std::pair<A, uint64_t>>(source,
                                        [index = uint64_t()](const A& event, const auto& push) mutable {
                                          push({event, index++});
                                        });
}

template <class A>
IRxObservable2<A> Skip(const IRxObservable2<A>& source, uint32_t count) {
  return Derive<A>(source, [count](const A& event, const auto& push) mutable {
    if (count == 0) return push(event);
    --count;
  });
}

/// Every element of the sequence that `mapper` gives.
template <class A, class F, class B = std::ranges::range_value_t<ResultOf<F, A>>>
IRxObservable2<B> FlatMap(const IRxObservable2<A>& source, F mapper) {
  return Derive<B>(source, [mapper](const A& event, const auto& push) {
    for (const B& element : mapper(event)) push(element);
  });
}

/// The subscription to the current inner stream of a `FlatMap`.
class InnerSubscription {
 public:
  /// Ends the subscription, and any that is still being made: subscribing may deliver at once, and a handler
  /// may answer by ending the connection or by switching again.
  void End();
  /// Ends the subscription and keeps the one that `subscribe` makes.
  void Switch(const std::function<ISubscription()>& subscribe);

 private:
  ISubscription current_;
  uint64_t endings_ = 0;
};

/// The events of the stream that `mapper` gave for the latest event.
template <class A, class F, class Inner = ResultOf<F, A>>
requires std::derived_from<Inner, UntypedObservable> IRxObservable2<typename Inner::Value> FlatMap(
    const IRxObservable2<A>& source, F mapper) {
  using B = typename Inner::Value;
  return Observable<B>([source, mapper](const ValueHandler<B>& push) {
    const auto inner = std::make_shared<InnerSubscription>();
    const auto on_event = [=](const A& event) { inner->Switch([&] { return Listen(mapper(event), push); }); };
    return Listen(source, on_event).AndThen([inner] { inner->End(); });
  });
}

template <class Streams, class A = typename Streams::value_type::Value>
requires(!requires(Streams streams) { streams[0].version(); }) IRxObservable2<A> JoinAll(Streams sources) {
  return Observable<A>([sources](const ValueHandler<A>& push) {
    std::vector<ISubscription> subscriptions;
    subscriptions.reserve(sources.size());
    for (const auto& source : sources) subscriptions.push_back(Listen(source, push));
    return JoinSubscriptions(std::move(subscriptions));
  });
}

template <class A>
IRxObservable2<A> JoinAll(const IRxObservable2<A>& first, const std::ranges::range auto& others) {
  std::vector<IRxObservable2<A>> sources{first};
  sources.insert(sources.end(), others.begin(), others.end());
  return JoinAll(std::move(sources));
}

/// The events of both. An event of `other` that is not an `A` fails with `std::bad_cast`.
template <class A, class B>
IRxObservable2<A> Join(const IRxObservable2<A>& source, const IRxObservable2<B>& other) {
  const auto cast = [](const B& event) -> A {
    if constexpr (std::convertible_to<B, A>) {
      return event;
    } else {
      if (IsNull(event)) return A();
      if (const Option<A> converted = TryDownCast<A>(event)) return *converted;
      throw std::bad_cast();
    }
  };
  return JoinAll(source, std::array{Map(other, cast)});
}

template <class A, class B>
IRxObservable2<Unit> JoinDiscard(const IRxObservable2<A>& source, const IRxObservable2<B>& other) {
  return JoinAll(std::array{DiscardValue(source), DiscardValue(other)});
}

/// `zipper(previous, event)` for the first event, which has no previous one, and for each that differs.
template <class A, std::invocable<const Option<A>&, const A&> F, class B = ResultOf<F, Option<A>, A>>
IRxObservable2<B> ChangesOpt(const IRxObservable2<A>& source, F zipper, Comparer<A> comparer = nullptr) {
  return Derive<B>(source, [=, last = Option<A>()](const A& event, const auto& push) mutable {
    const Option<A> previous = std::exchange(last, Some(event));
    if (!previous || !AreEqualBy(comparer, *previous, event)) push(zipper(previous, event));
  });
}

template <class A>
IRxObservable2<std::pair<Option<A>, A>> ChangesOpt(const IRxObservable2<A>& source,
                                                   Comparer<A> comparer = nullptr) {
  const auto pair = [](const Option<A>& previous, const A& event) { return std::pair(previous, event); };
  return ChangesOpt(source, pair, std::move(comparer));
}

/// The previous and the new event, whenever they differ.
template <class A>
IRxObservable2<std::pair<A, A>> Changes(const IRxObservable2<A>& source, Comparer<A> comparer = nullptr) {
  return Collect(ChangesOpt(source, std::move(comparer)), [](const std::pair<Option<A>, A>& change) {
    return change.first.Map([&](const A& previous) { return std::pair(previous, change.second); });
  });
}

/// The first event, and each that differs from the one before.
template <class A>
IRxObservable2<A> ChangedValues(const IRxObservable2<A>& source, Comparer<A> comparer = nullptr) {
  return ChangesOpt(
      source, [](const Option<A>&, const A& event) { return event; }, std::move(comparer));
}

/// At each tick, the latest event since the tick before, if there was one.
template <class A, class Tick>
IRxObservable2<A> OncePerTick(const IRxObservable2<A>& source, const IRxObservable2<Tick>& ticks) {
  return Observable<A>([source, ticks](const ValueHandler<A>& push) {
    const Ref<Option<A>> held(None);
    const ISubscription holding = Listen(source, [held](const A& event) { held.Set(Some(event)); });
    return holding.Join(Listen(ticks, [held, push] { std::exchange(held.value(), None).IfSome(push); }));
  });
}

/// A value that is computed at each event, and at each read while it has no subscribers.
template <class F, class A = ResultOf<F>>
IRxVal<A> ToRxVal(const IRxObservable2<Unit>& source, F compute) {
  return RxVal<A>(compute(), RecomputeValueFn::Always(compute),
                  [=](const ValueHandler<A>& push) { return Listen(source, [=] { push(compute()); }); });
}

/// A value that takes `mapper(event)`, or `mapper(event, its current value)`.
template <class A, class B, class F = std::identity>
requires(!std::invocable<B&>) IRxVal<B> ToRxVal(const IRxObservable2<A>& source,
                                                const RxObservableToIRxValMode& mode, B initial,
                                                F mapper = {}) {
  // The fold's state, which the value follows. Reading the value itself would make the two own each other.
  const Ref<B> current(initial);
  RxVal<B> result(std::move(initial), RecomputeValueFn::Never<B>(), [=](const ValueHandler<B>& push) {
    return Listen(source, [=](const A& event) {
      if constexpr (std::invocable<const F&, const A&>) {
        push(mapper(event));
      } else {
        current.Set(mapper(event, std::as_const(current.value())));
        push(current.value());
      }
    });
  });
  mode.Apply(result);
  return result;
}

/// A value that takes `compute()` now and at each event.
template <std::invocable F>
IRxVal<ResultOf<F>> ToRxVal(const IRxObservable2<Unit>& source, const RxObservableToIRxValMode& mode,
                            F compute) {
  return ToRxVal(source, mode, compute(), [compute](Unit) { return compute(); });
}

/// A value that holds the contents of the last present option.
template <class A>
IRxVal<A> CollectLastValue(const IRxObservable2<Option<A>>& source, const RxObservableToIRxValMode& mode,
                           std::type_identity_t<A> initial) {
  return ToRxVal(Collect(source, std::identity()), mode, std::move(initial));
}

}  // namespace library
