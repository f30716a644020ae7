#pragma once

// Operations over any number of sources, which come first and are read and subscribed from left to right.
// Those that subscribe are types, each with a guide that takes every argument as a source, tracker or
// handler, so that the caller's place can follow them as a defaulted argument; each is itself the handle it
// makes.

#include <source_location>
#include <tuple>
#include <utility>

#include "library/reactive/rx_val.h"

namespace library {
namespace zipping {

/// Calls `f` with the last `Count` arguments moved to the front, where a template can name them.
template <size_t Count, class F, class... Args>
auto CallWithLastFirst(F f, const Args&... args) {
  constexpr size_t kSize = sizeof...(Args);
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return f(std::get<(I + kSize - Count) % kSize>(std::tie(args...))...);
  }
  (std::make_index_sequence<kSize>());
}

/// Joins what `subscribe(position, source)` gives for each source; the position is a constant expression.
template <class F, class... Sources>
ISubscription SubscribeToEach(F subscribe, const Sources&... sources) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return JoinSubscriptions({subscribe(std::integral_constant<size_t, I>(), sources)...});
  }
  (std::index_sequence_for<Sources...>());
}

/// The sources' current values, but `pushed` in place of the one at `Position`, which is not read.
template <size_t Position, class... A>
std::tuple<A...> ValuesWith(const auto& pushed, const IRxVal<A>&... sources) {
  const auto value_at = [&]<size_t I>(std::integral_constant<size_t, I>, const auto& source) {
    if constexpr (I == Position) {
      return pushed;
    } else {
      return source.value();
    }
  };
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return std::tuple<A...>{value_at(std::integral_constant<size_t, I>(), sources)...};
  }
  (std::index_sequence_for<A...>());
}

template <class F, class... A>
IRxVal<ResultOf<F, A...>> CombineValues(F zipper, const IRxVal<A>&... sources) {
  using R = ResultOf<F, A...>;
  const std::vector<IRxVersioned> versioned{sources...};
  const Ref last_seen(RecomputeValueFn::GetLastSeenVersions(versioned));
  const auto zip = [zipper](const std::tuple<A...>& values) -> R { return std::apply(zipper, values); };
  const auto compute = [=] { return zip({sources.value()...}); };
  const auto connect = [=](const ValueHandler<R>& push) {
    const auto follow = [&]<class Position>(Position, const auto& source) {
      if constexpr (sizeof...(A) == 1) {
        const auto version = source.VersionWhileAlive();
        return ListenToChanges(source, [last_seen, version, push, zip](const auto& value) {
          last_seen.value()[0] = version();
          push(zip(std::tuple<A...>(value)));
        });
      } else {
        // The handlers hold the sources as readers, since they hold one another's sources.
        return ListenToChanges(
            source, [last_seen, push, zip, ... readers = sources.Reader()](const auto& value) {
              last_seen.value()[Position::value] = std::get<Position::value>(std::tie(readers...)).version();
              push(zip(ValuesWith<Position::value>(value, readers...)));
            });
      }
    };
    return SubscribeToEach(follow, sources...);
  };
  return RxVal<R>(compute(), RecomputeValueFn::FromCompute(versioned, last_seen, compute), connect);
}

/// The latest value of each source, and the handler that is given them all.
template <class F, class... A>
struct Latest {
  F on_event;
  std::tuple<Option<A>...> values;

  /// The handler is given copies, since it may make another source deliver.
  void NotifyIfComplete() {
    const auto notify = [&](const Option<A>... copies) {
      if ((copies && ...)) on_event(*copies...);
    };
    std::apply(notify, values);
  }
};

template <size_t Position>
auto StoreAndNotify(auto latest) {
  return [latest](const auto& value) {
    std::get<Position>(latest->values) = Some(value);
    latest->NotifyIfComplete();
  };
}

template <class F, class... A>
ISubscription SubscribeToValues(std::source_location location, const ITracker& tracker, F on_event,
                                const IRxVal<A>&... sources) {
  const auto latest =
      std::make_shared<Latest<F, A...>>(Latest<F, A...>{on_event, {Some(sources.value())...}});
  const auto follow = [&]<class Position>(Position, const auto& source) {
    return source.SubscribeWithoutEmit(tracker, StoreAndNotify<Position::value>(latest), location);
  };
  ISubscription subscription = SubscribeToEach(follow, sources...);
  latest->NotifyIfComplete();
  return subscription;
}

template <class F, class... A>
ISubscription SubscribeToStreams(const ITracker& tracker, F on_event, const IRxObservable2<A>&... sources) {
  const auto latest = std::make_shared<Latest<F, A...>>(on_event);
  const auto follow = [&]<class Position>(Position, const auto& source) {
    return source.Subscribe(tracker, StoreAndNotify<Position::value>(latest));
  };
  return SubscribeToEach(follow, sources...);
}

template <class F, class... A>
IRxObservable2<ResultOf<F, A...>> CombineStreams(F zipper, const IRxObservable2<A>&... sources) {
  using R = ResultOf<F, A...>;
  return Observable<R>([=](const ValueHandler<R>& push) {
    const auto push_zipped = [zipper, push](const A&... values) { push(zipper(values...)); };
    return SubscribeToStreams(NoOpDisposableTracker::instance(), push_zipped, sources...);
  });
}

/// Whether a family over `Low` to `High` sources takes these arguments, of which `Others` follow the sources.
template <size_t Low, size_t High, size_t Others, class... Args>
concept SourceCount = sizeof...(Args) >= Low + Others && sizeof...(Args) <= High + Others;

}  // namespace zipping

namespace RxValOps {

/// `Zip(values..., zipper)`: a derived value that holds `zipper` of the values.
template <class... Args>
requires zipping::SourceCount<2, 15, 1, Args...>
auto Zip(const Args&... args) {
  return zipping::CallWithLastFirst<1>([](const auto&... all) { return zipping::CombineValues(all...); },
                                       args...);
}

/// `ZipSubscribe(values..., tracker, on_event)`: calls `on_event` with all the values, now and at each
/// change. The caller's place goes with each subscription to a value.
template <class... Args>
requires zipping::SourceCount<2, 15, 2, Args...>
struct ZipSubscribe : ISubscription {
  ZipSubscribe(const Args&... args, std::source_location location = std::source_location::current())
      : ISubscription(zipping::CallWithLastFirst<2>(
            [&](const auto&... all) { return zipping::SubscribeToValues(location, all...); }, args...)) {}
};
template <class... Args>
ZipSubscribe(const Args&...) -> ZipSubscribe<Args...>;

}  // namespace RxValOps

/// These call nothing until every stream has delivered, and from then on once for each event.
namespace ObservableSubscribeOps {

/// `ZipObservable(streams..., zipper)`: the stream of `zipper` of the latest events.
template <class... Args>
requires zipping::SourceCount<2, 7, 1, Args...>
auto ZipObservable(const Args&... args) {
  return zipping::CallWithLastFirst<1>([](const auto&... all) { return zipping::CombineStreams(all...); },
                                       args...);
}

/// `ZipSubscribe(streams..., tracker, on_event)`: calls `on_event` with the latest events. The caller's place
/// is not used.
template <class... Args>
requires zipping::SourceCount<2, 7, 2, Args...>
struct ZipSubscribe : ISubscription {
  ZipSubscribe(const Args&... args, std::source_location /*location*/ = std::source_location::current())
      : ISubscription(zipping::CallWithLastFirst<2>(
            [](const auto&... all) { return zipping::SubscribeToStreams(all...); }, args...)) {}
};
template <class... Args>
ZipSubscribe(const Args&...) -> ZipSubscribe<Args...>;

/// As `ZipSubscribe`, and the handler also takes a tracker that is emptied before each call. That tracker is
/// made here, at this place; the caller's is not used.
template <class... Args>
requires zipping::SourceCount<2, 7, 2, Args...>
struct ZipSubscribeWithSubTracker : ISubscription {
  ZipSubscribeWithSubTracker(const Args&... args,
                             std::source_location /*location*/ = std::source_location::current())
      : ISubscription(zipping::CallWithLastFirst<2>(
            [](const ITracker& tracker, const auto& on_change, const auto&... sources) {
              return zipping::SubscribeToStreams(tracker, WithSubTracker(tracker, on_change), sources...);
            },
            args...)) {}
};
template <class... Args>
ZipSubscribeWithSubTracker(const Args&...) -> ZipSubscribeWithSubTracker<Args...>;

}  // namespace ObservableSubscribeOps
}  // namespace library
