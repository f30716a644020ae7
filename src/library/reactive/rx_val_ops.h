#pragma once

// Values derived from a reactive value. Each is right whether or not it has subscribers, and passes on only
// real changes.

#include "library/reactive/observable_ops.h"
#include "library/reactive/rx_ref.h"
#include "library/reactive/zip.h"

namespace library {

template <class A, class F>
IRxVal<ResultOf<F, A>> Map(const IRxVal<A>& source, F mapper) {
  return zipping::CombineValues(std::move(mapper), source);
}

template <class A>
auto Map(const IRxVal<A>& source, auto data, auto mapper) {
  return Map(source, [data, mapper](const A& value) { return mapper(value, data); });
}

/// A function that keeps what passes `predicate` and replaces the rest with `on_filtered`, which is a value
/// or a function that gives one.
template <class A>
auto FilterMapper(auto predicate, auto on_filtered) {
  return [=](const A& value) { return Some(value).Filter(predicate).Fold(on_filtered, std::identity()); };
}

template <class A>
IRxVal<A> Filter(const IRxVal<A>& source, auto predicate, auto on_filtered) {
  return Map(source, FilterMapper<A>(predicate, on_filtered));
}

/// What `FlatMap` of a value remembers, connected or not: the current inner value and the versions last seen.
/// It reads the outer value as a reader; the `FlatMap` connects through the outer's handle, which it keeps.
template <class A, class B>
class FlatMapState : public std::enable_shared_from_this<FlatMapState<A, B>> {
 public:
  FlatMapState(const IRxVal<A>& outer, std::function<IRxVal<B>(const A&)> mapper)
      : outer_(outer.Reader()),
        mapper_(std::move(mapper)),
        inner_(mapper_(outer_.value())),
        outer_version_(outer_.version()),
        inner_version_(inner_.version()) {}

  B value() const { return inner_.value(); }

  Option<B> Recompute() {
    if (RecomputeValueFn::CheckForValueChange(outer_.version(), outer_version_)) {
      SwitchTo(outer_.value());
    } else if (!RecomputeValueFn::CheckForValueChange(inner_.version(), inner_version_)) {
      return None;
    }
    return Some(value());
  }

  ISubscription Connect(const IRxVal<A>& outer, const ValueHandler<B>& push) {
    const auto connection = std::make_shared<Connection>(push);
    FollowInner(*connection);
    const auto on_change = [self = this->shared_from_this(), connection](const A& value) {
      self->OnOuterChanged(value, *connection);
    };
    return ListenToChanges(outer, on_change).AndThen([weak = std::weak_ptr(connection)] {
      if (const auto connection = weak.lock()) {
        connection->ended = true;
        connection->inner.End();
      }
    });
  }

 private:
  /// Kept by the handlers at the outer and the inner value, which push through it: the inner one may go on
  /// after the outer can no longer change, and after this state has gone.
  struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(ValueHandler<B> push) : push(std::move(push)) {}

    ValueHandler<B> push;
    InnerSubscription inner;
    bool ended = false;
  };

  void SwitchTo(const A& outer_value) {
    inner_ = mapper_(outer_value);
    inner_version_ = inner_.version();
  }

  void OnOuterChanged(const A& outer_value, Connection& connection) {
    outer_version_ = outer_.version();
    connection.inner.End();
    SwitchTo(outer_value);
    connection.push(value());
    if (connection.ended) return;
    FollowInner(connection);
    // What heard of the switch may have written to the new inner value before it was followed.
    if (RecomputeValueFn::CheckForValueChange(inner_.version(), inner_version_)) connection.push(value());
  }

  void FollowInner(Connection& connection) {
    const auto on_change = [weak = this->weak_from_this(),
                            connection = connection.shared_from_this()](const B& value) {
      if (const auto self = weak.lock()) self->inner_version_ = self->inner_.version();
      connection->push(value);
    };
    connection.inner.Switch([&] { return ListenToChanges(inner_, on_change); });
  }

  IRxVal<A> outer_;
  std::function<IRxVal<B>(const A&)> mapper_;
  IRxVal<B> inner_;
  RxVersion outer_version_;
  RxVersion inner_version_;
};

template <class T>
concept ReactiveValue = std::derived_from<T, IRxVal<typename T::Value>>;

/// The value of the reactive value that `mapper` gives for the source's.
template <class A, class F, ReactiveValue Inner = ResultOf<F, A>, class B = typename Inner::Value>
IRxVal<B> FlatMap(const IRxVal<A>& source, F mapper) {
  const auto state = std::make_shared<FlatMapState<A, B>>(source, std::move(mapper));
  return RxVal<B>(state->value(), {[state] { return state->Recompute(); }},
                  [state, source](const ValueHandler<B>& push) { return state->Connect(source, push); });
}

/// Follows the reactive value if there is one, and is empty for good if not.
template <ReactiveValue Rx, class A = typename Rx::Value>
IRxVal<Option<A>> Extract(const Option<Rx>& rx) {
  if (!rx) return {};
  return Map(*rx, [](const A& value) { return Some(value); });
}

/// Empty while the source is, and otherwise follows what `extractor` gives: a reactive value or an option of
/// one, which holds either plain values or options.
template <class A, class F>
auto OptFlatMap(const IRxVal<Option<A>>& source, F extractor) {
  return FlatMap(source, [extractor](const Option<A>& value) {
    const auto inner = [&] {
      if constexpr (ReactiveValue<ResultOf<F, A>>) {
        return value.Map(extractor);
      } else {
        return value.FlatMap(extractor);
      }
    }();
    using Held = typename decltype(inner)::Value::Value;
    if constexpr (kIsOption<Held>) {
      return inner ? IRxVal<Held>(*inner) : IRxVal<Held>();
    } else {
      return Extract(inner);
    }
  });
}

/// `Option::Map`, `FlatMap` and `Flatten` of the option that a reactive value holds.
template <class A>
auto MapT(const IRxVal<Option<A>>& source, auto mapper) {
  return Map(source, [mapper](const Option<A>& value) { return value.Map(mapper); });
}
template <class A>
auto FlatMapT(const IRxVal<Option<A>>& source, auto mapper) {
  return Map(source, [mapper](const Option<A>& value) { return value.FlatMap(mapper); });
}
template <class A>
IRxVal<Option<A>> Flatten(const IRxVal<Option<Option<A>>>& source) {
  return FlatMapT(source, std::identity());
}

/// A plain stream: the subscriber that connects it is given the current value, later ones only changes.
template <class A>
auto ToEventSource(const IRxVal<A>& source, auto mapper) {
  return Map(AsObservable(source), std::move(mapper));
}
template <class A>
IRxObservable2<Unit> ToEventSource(const IRxVal<A>& source) {
  return DiscardValue(source);
}

/// A value that holds `zipper(value, event, previous result)`. There is no event when it is the value that
/// changed, and no previous result at first.
template <class R, class Data, class Event>
IRxVal<R> ZipWithObservable(const IRxVal<Data>& rx, const IRxObservable2<Event>& events,
                            const RxObservableToIRxValMode& mode, auto zipper) {
  const Ref last_seen(rx.version());
  const auto zip = [zipper, previous = Ref<Option<R>>(None)](const Data& data, const Option<Event>& event) {
    const R result = zipper(data, event, Option<R>(previous.value()));
    previous.Set(Some(result));
    return result;
  };
  const auto compute = [=] { return zip(rx.value(), None); };
  const auto connect = [=](const ValueHandler<R>& push) {
    const ISubscription changes = ListenToChanges(rx, [=](const Data& data) { push(zip(data, None)); });
    return changes.Join(Listen(events, [=](const Event& event) { push(zip(rx.value(), Some(event))); }));
  };
  const Val<RxVersion> version([rx] { return rx.version(); });
  const RxVal<R> result(compute(), RecomputeValueFn::FromCompute(version, last_seen, compute), connect);
  mode.Apply(result);
  return result;
}

/// A value that takes the source's at each event, until `tracker` is disposed.
template <class A>
IRxVal<A> sampleOnEvent(const IRxVal<A>& source, const ITracker& tracker,
                        const IRxObservable2<Unit>& events) {
  const RxRef<A> sample(source.value());
  events.Subscribe(tracker, [sample, source] { sample.Set(source.value()); });
  return sample;
}

/// A reference that follows the source. `on_written` is given its first value, and each change that did not
/// come from the source.
template <class A>
IRxRef<A> AsRxRef(const IRxVal<A>& source, const ITracker& tracker, auto on_written) {
  const RxRef<A> reference(source.value());
  const Ref following(false);
  source.SubscribeWithoutEmit(tracker, [reference, following](const A& value) {
    following.Set(true);
    try {
      reference.Set(value);
    } catch (...) {
      following.Set(false);
      throw;
    }
    following.Set(false);
  });
  reference.Subscribe(tracker, [following, on_written](const A& value) {
    if (!following.value()) on_written(value);
  });
  return reference;
}

}  // namespace library
