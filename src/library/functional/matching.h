#pragma once

// Pairing the elements of two sequences by a key. Every element is reported once: first those of the first
// sequence whose key is a repeat, then those of the second, then what is left of the first. Each callback is
// given `data` first, and may be `nullptr`.

#include <vector>

#include "engine/base/ordered_map.h"
#include "library/functional/collected.h"

namespace library {

template <class F>
void CallIfGiven([[maybe_unused]] F& callback, [[maybe_unused]] auto&&... args) {
  if constexpr (!std::is_null_pointer_v<F>) callback(args...);
}

/// Each element comes after its index in its own sequence.
template <class Firsts, class KeyOfA, class Matched = std::nullptr_t, class OnlyA = std::nullptr_t,
          class OnlyB = std::nullptr_t>
void MatchWithIndex(const Firsts& firsts, const auto& seconds, auto&& data, KeyOfA key_of_a, auto key_of_b,
                    Matched on_matched = {}, OnlyA on_only_a = {}, OnlyB on_only_b = {}) {
  using A = ElementOf<Firsts>;
  OrderedMap<ResultOf<KeyOfA, A>, std::pair<int, A>> unmatched;
  for (int i = 0; const auto& a : firsts) {
    if (!unmatched.try_emplace(key_of_a(a), i, a).second) CallIfGiven(on_only_a, data, i, a);
    ++i;
  }
  for (int j = 0; const auto& b : seconds) {
    if (const auto found = unmatched.find(key_of_b(b)); found != unmatched.end()) {
      CallIfGiven(on_matched, data, found->second.first, found->second.second, j, b);
      unmatched.erase(found);
    } else {
      CallIfGiven(on_only_b, data, j, b);
    }
    ++j;
  }
  for (const auto& [key, left] : unmatched) CallIfGiven(on_only_a, data, left.first, left.second);
}

template <class Matched = std::nullptr_t, class OnlyA = std::nullptr_t, class OnlyB = std::nullptr_t>
void MatchWith(const auto& firsts, const auto& seconds, auto&& data, auto key_of_a, auto key_of_b,
               Matched on_matched = {}, OnlyA on_only_a = {}, OnlyB on_only_b = {}) {
  MatchWithIndex(
      firsts, seconds, data, key_of_a, key_of_b,
      [&](auto&, int, const auto& a, int, const auto& b) { CallIfGiven(on_matched, data, a, b); },
      [&](auto&, int, const auto& a) { CallIfGiven(on_only_a, data, a); },
      [&](auto&, int, const auto& b) { CallIfGiven(on_only_b, data, b); });
}

/// The contents of the options that the callbacks give, in the order of the calls.
template <class C, class Matched = std::nullptr_t, class OnlyA = std::nullptr_t, class OnlyB = std::nullptr_t>
std::vector<C> MatchWithAndCollect(const auto& firsts, const auto& seconds, auto&& data, auto key_of_a,
                                   auto key_of_b, Matched on_matched = {}, OnlyA on_only_a = {},
                                   OnlyB on_only_b = {}) {
  std::vector<C> results;
  const auto collecting = [&]<class F>([[maybe_unused]] F& callback) {
    if constexpr (std::is_null_pointer_v<F>) {
      return nullptr;
    } else {
      return [&](auto&... args) {
        if (const Option<C> result = callback(args...)) results.push_back(*result);
      };
    }
  };
  MatchWith(firsts, seconds, data, key_of_a, key_of_b, collecting(on_matched), collecting(on_only_a),
            collecting(on_only_b));
  return results;
}

}  // namespace library
