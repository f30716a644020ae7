#pragma once

// Values derived from a list of reactive values.

#include <vector>

#include "engine/base/ordered_map.h"
#include "library/reactive/rx_val_ops.h"

namespace library {

/// A list of sources, with the version of each that was last seen. The sources are kept as readers, for the
/// handlers that read them; only the versions keep their handles.
template <class A>
class WatchedValues {
 public:
  template <class Rx>
  explicit WatchedValues(const std::vector<Rx>& sources)
      : sources_(Readers(sources)),
        versioned_(sources.begin(), sources.end()),
        last_seen_(RecomputeValueFn::GetLastSeenVersions(versioned_)) {}

  const std::vector<IRxVal<A>>& sources() const { return sources_; }

  template <class Rx>
  static std::vector<IRxVal<A>> Readers(const std::vector<Rx>& sources) {
    std::vector<IRxVal<A>> readers;
    readers.reserve(sources.size());
    for (const Rx& source : sources) readers.push_back(source.Reader());
    return readers;
  }

  auto Strategy(auto compute) const { return RecomputeValueFn::FromCompute(versioned_, last_seen_, compute); }

  /// Calls `judge(source, value)` at each change, then counts the change as seen, then runs what the judge
  /// returned. A judge that throws leaves the change unseen, so that the next read looks at it again.
  ISubscription Connect(auto judge) const {
    std::vector<ISubscription> subscriptions;
    for (size_t i = 0; i < sources_.size(); ++i) {
      const auto handler = [judge, i, source = sources_[i], last_seen = last_seen_](const A& value) {
        const auto apply = judge(source, value);
        last_seen.value()[i] = source.version();
        apply();
      };
      subscriptions.push_back(ListenToChanges(sources_[i], handler));
    }
    return JoinSubscriptions(std::move(subscriptions));
  }

 private:
  std::vector<IRxVal<A>> sources_;
  std::vector<IRxVersioned> versioned_;
  Ref<std::vector<RxVersion>> last_seen_;
};

/// A value that holds `traverse(sources)`.
template <ReactiveValue Rx, class F, class B = ResultOf<F, std::vector<Rx>>>
IRxVal<B> Traverse(const std::vector<Rx>& sources, F traverse, Comparer<B> comparer = nullptr) {
  const WatchedValues<typename Rx::Value> watched(sources);
  const auto compute = [traverse, list = Ref(sources)] { return traverse(std::as_const(list.value())); };
  const auto connect = [=](const ValueHandler<B>& push) {
    // The handlers go through readers where the traversal takes them: handles of references would keep the
    // right to write them.
    if constexpr (std::invocable<const F&, const std::vector<IRxVal<typename Rx::Value>>&>) {
      return watched.Connect(
          [=, readers = watched.sources()](const auto&...) { return [&] { push(traverse(readers)); }; });
    } else {
      return watched.Connect([=](const auto&...) { return [=] { push(compute()); }; });
    }
  };
  return RxVal<B>(compute(), watched.Strategy(compute), connect, std::move(comparer));
}

/// The left fold of the values, starting from `zero`.
template <ReactiveValue Rx, class A = typename Rx::Value>
IRxVal<A> JoinAll(const std::vector<Rx>& sources, std::type_identity_t<A> zero, auto join) {
  return Traverse(sources, [=](const auto& list) {
    A result = zero;
    for (const auto& source : list) result = join(result, source.value());
    return result;
  });
}

/// The contents of the options that `collector` gives for the values. Each new list counts as a change.
template <class B, ReactiveValue Rx>
IRxVal<std::vector<B>> CollectAll(const std::vector<Rx>& sources, auto collector) {
  const auto traverse = [collector](const auto& list) {
    std::vector<B> values;
    for (const auto& source : list) {
      if (const auto value = collector(source.value())) values.push_back(*value);
    }
    return values;
  };
  return Traverse(sources, traverse, [](const auto&, const auto&) { return false; });
}

/// The values as a list.
template <ReactiveValue Rx, class A = typename Rx::Value>
IRxVal<std::vector<A>> JoinAll(const std::vector<Rx>& sources) {
  return CollectAll<A>(sources, [](const A& value) { return Some(value); });
}

/// The contents of the present options as a list.
template <ReactiveValue Rx, class A = typename Rx::Value::Value>
IRxVal<std::vector<A>> JoinAllOptions(const std::vector<Rx>& sources) {
  return CollectAll<A>(sources, std::identity());
}

/// The sources of an `AnyThat` that match at present, and the value that is reported for them.
template <class A>
struct MatchingValues {
  std::function<bool(const A&)> predicate;
  OrderedMap<IRxVal<A>, A> matches;
  Option<A> reported;

  Option<A> FindAmong(const std::vector<IRxVal<A>>& sources) {
    matches.clear();
    for (const IRxVal<A>& source : sources) {
      if (const A value = source.value(); predicate(value)) matches.insert_or_assign(source, value);
    }
    return reported = FirstMatch();
  }

  /// A value once reported stays until some source does not match.
  Option<A> Update(const IRxVal<A>& source, const A& value, bool matches_now) {
    if (matches_now) {
      matches.insert_or_assign(source, value);
      return reported = reported | Some(value);
    }
    matches.erase(source);
    return reported = FirstMatch();
  }

  Option<A> FirstMatch() const { return matches.empty() ? None : Some(matches.begin()->second); }
};

/// Some value that satisfies `predicate`. `on_compute` hears of each search through the whole list, which a
/// change does not need while the result has subscribers.
template <ReactiveValue Rx, class A = typename Rx::Value>
IRxVal<Option<A>> AnyThat(const std::vector<Rx>& sources, auto predicate,
                          std::function<void()> on_compute = nullptr) {
  const WatchedValues<A> watched(sources);
  const auto matching = std::make_shared<MatchingValues<A>>(predicate);
  const auto compute = [=] {
    if (on_compute) on_compute();
    return matching->FindAmong(watched.sources());
  };
  return RxVal<Option<A>>(compute(), watched.Strategy(compute), [=](const ValueHandler<Option<A>>& push) {
    return watched.Connect([=](const IRxVal<A>& source, const A& value) {
      return [=, matches_now = matching->predicate(value)] {
        push(matching->Update(source, value, matches_now));
      };
    });
  });
}

/// Whether `to_bool` gives `search_for` for any of the values.
template <ReactiveValue Rx, class A = typename Rx::Value, std::predicate<const A&> F>
IRxVal<bool> AnyOf(const std::vector<Rx>& sources, F to_bool, bool search_for = true) {
  return Map(AnyThat(sources, [=](const A& value) { return to_bool(value) == search_for; }),
             [](const Option<A>& match) { return match.isSome(); });
}

/// Whether any of the values equals `search_for`.
template <ReactiveValue Rx, class A = typename Rx::Value>
IRxVal<bool> AnyOf(const std::vector<Rx>& sources, std::type_identity_t<A> search_for,
                   Comparer<A> comparer = nullptr) {
  return AnyOf(sources, [=](const A& value) { return AreEqualBy(comparer, value, search_for); });
}

template <std::derived_from<IRxVal<bool>> Rx>
IRxVal<bool> AnyOf(const std::vector<Rx>& sources) {
  return AnyOf(sources, true);
}

}  // namespace library
