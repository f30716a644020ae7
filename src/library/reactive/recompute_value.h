#pragma once

#include <source_location>
#include <vector>

#include "library/functional/option.h"
#include "library/reactive/cell.h"
#include "library/reactive/comparer.h"
#include "library/reactive/rx_version.h"

namespace library {

/// Any reactive value, seen only for its version.
class IRxVersioned {
 public:
  template <class Rx>
  requires requires(const Rx& rx) {
    typename Rx::Value;
    rx.version();
  }
  IRxVersioned(Rx rx) : version_([rx] { return rx.version(); }) {}

  RxVersion version() const { return version_(); }

 private:
  std::function<RxVersion()> version_;
};

/// How a derived value that has no subscribers finds out whether it is still right.
template <class A>
struct RecomputeValue {
  /// Gives a value that may be new, or nothing if none can be.
  std::function<Option<A>()> recompute;
};

namespace RecomputeValueFn {

/// Whether the two differ. `last_seen` is overwritten either way.
template <class T>
bool CheckForValueChange(const T& current, T& last_seen, const Comparer<T>& comparer = nullptr) {
  const bool differs = !AreEqualBy(comparer, last_seen, current);
  last_seen = current;
  return differs;
}

std::vector<RxVersion> GetLastSeenVersions(const std::vector<IRxVersioned>& sources);

/// Whether any source's version differs from its slot. Every slot is brought up to date.
bool CheckForAnyVersionChange(const std::vector<IRxVersioned>& sources, std::vector<RxVersion>& last_seen);

/// `location`, where the strategy is made, is not kept.
template <class F>
RecomputeValue<typename ResultOf<F>::Value> A(
    F recompute, std::source_location /*location*/ = std::source_location::current()) {
  return {std::move(recompute)};
}

template <class F>
RecomputeValue<ResultOf<F>> Always(F compute) {
  return {[compute] { return Some(compute()); }};
}

template <class T>
RecomputeValue<T> Never() {
  return {[] { return None; }};
}

/// Computes when `current` differs from what was last seen.
template <class T, class F>
RecomputeValue<ResultOf<F>> FromCompute(Val<T> current, Ref<T> last_seen, F compute,
                                        Comparer<T> comparer = nullptr) {
  return {[=] { return Opt(CheckForValueChange(current.value(), last_seen.value(), comparer), compute); }};
}

/// Computes when the version of any source has moved.
template <class F>
RecomputeValue<ResultOf<F>> FromCompute(std::vector<IRxVersioned> sources,
                                        Ref<std::vector<RxVersion>> last_seen, F compute) {
  return {[sources = std::move(sources), last_seen = std::move(last_seen), compute = std::move(compute)] {
    return Opt(CheckForAnyVersionChange(sources, last_seen.value()), compute);
  }};
}

}  // namespace RecomputeValueFn
}  // namespace library
