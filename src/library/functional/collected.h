#pragma once

// Lazy sequences. Nothing is read until one is walked, and each walk starts afresh. A source that is given as
// a variable is referred to; a temporary is kept.

#include <algorithm>
#include <iterator>
#include <ranges>

#include "library/functional/cast.h"
#include "library/functional/option.h"

namespace library {

template <class Items>
using ElementOf = std::ranges::range_value_t<Items>;

/// Calls a collector with an element, and with its index too if it takes one.
template <class F, class A>
auto CallCollector(const F& collector, const A& element, [[maybe_unused]] int index) {
  if constexpr (std::invocable<const F&, const A&>) {
    return collector(element);
  } else {
    return collector(element, index);
  }
}

/// The contents of the options that a collector gives for the elements of a sequence. Unlike a standard
/// filter after a transform, it calls the collector once per element.
template <class Items, class F>
class Collected {
 public:
  using Result = decltype(CallCollector(std::declval<F>(), std::declval<ElementOf<Items>>(), 0));
  using value_type = typename Result::Value;

  /// A walk, which always stands on a collected value or at the end.
  class const_iterator {
   public:
    using value_type = Collected::value_type;
    using difference_type = std::ptrdiff_t;

    explicit const_iterator(const Collected& owner)
        : owner_(&owner), next_(std::ranges::begin(owner.items_)) {
      Seek();
    }

    const value_type& operator*() const { return *current_; }
    const_iterator& operator++() {
      Advance();
      Seek();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return current_.isNone(); }

   private:
    void Advance() {
      ++next_;
      ++index_;
    }
    void Seek() {
      for (current_ = None; next_ != std::ranges::end(owner_->items_); Advance()) {
        current_ = CallCollector(owner_->collector_, *next_, index_);
        if (current_) return;
      }
    }

    const Collected* owner_;
    std::ranges::iterator_t<const Items> next_;
    int index_ = 0;
    Result current_;
  };

  Collected(Items&& items, F collector)
      : items_(std::forward<Items>(items)), collector_(std::move(collector)) {}

  const_iterator begin() const { return const_iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Items items_;
  F collector_;
};

/// `collector` takes an element, or an element and its index.
template <std::ranges::range Items, class F>
Collected<Items, F> Collect(Items&& items, F collector) {
  return {std::forward<Items>(items), std::move(collector)};
}

/// The contents of the present options.
template <std::ranges::range Items>
auto Flatten(Items&& options) {
  return Collect(std::forward<Items>(options), std::identity());
}

/// The elements that `TryDownCast` finds to be a `To`.
template <class To, std::ranges::range Items>
auto FilterCast(Items&& items) {
  return Collect(std::forward<Items>(items), [](const auto& item) { return TryDownCast<To>(item); });
}

/// The elements whose image under `selector` is not in `excluded` at the moment they are reached.
template <std::ranges::range Items, std::ranges::range Excluded>
auto Except(Items&& items, Excluded&& excluded, auto selector) {
  const auto keep = [set = std::tuple<Excluded>(std::forward<Excluded>(excluded)),
                     selector](const ElementOf<Items>& item) {
    const auto& members = std::get<0>(set);
    const auto key = selector(item);
    if constexpr (requires { members.contains(key); }) {
      return members.contains(key) ? None : Some(item);
    } else {
      const auto is_key = [&](const ElementOf<Excluded>& member) {
        return AreEqual<ElementOf<Excluded>>(member, key);
      };
      return std::ranges::any_of(members, is_key) ? None : Some(item);
    }
  };
  return Collect(std::forward<Items>(items), keep);
}

}  // namespace library
