#pragma once

// Operations on lists that are read by index. A bad index throws `std::out_of_range` and changes nothing.

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"
#include "library/functional/option.h"

namespace library {

template <class T>
concept IndexedList = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

int CountOf(const IndexedList auto& list) {
  return static_cast<int>(std::size(list));
}

template <IndexedList List>
Option<std::ranges::range_value_t<List>> Get(const List& list, int index) {
  if (index < 0 || index >= CountOf(list)) return None;
  return Some<std::ranges::range_value_t<List>>(list[index]);
}

/// An index past the end wraps round; a negative one does not.
auto GetWrapped(const IndexedList auto& list, int index) {
  if (index < 0 || std::empty(list)) throw std::out_of_range("GetWrapped: no such element");
  return *Get(list, index % CountOf(list));
}

/// A default-made value for an empty list.
auto GetRandom(const IndexedList auto& list) {
  return Get(list, std::empty(list) ? 0 : Random::Range(0, CountOf(list))).unsafeGet();
}

void Shuffle(IndexedList auto& list) {
  for (int count = CountOf(list); count > 1; --count) {
    std::iter_swap(std::begin(list) + Random::Range(0, count), std::begin(list) + count - 1);
  }
}

/// The list itself, unless it is empty.
template <IndexedList List>
Option<List*> NonZeroOpt(List& list) {
  return std::empty(list) ? None : Some(&list);
}
auto ToNonEmpty(IndexedList auto& list) {
  return NonZeroOpt(list);
}

template <IndexedList List>
const List& AsReadOnly(List& list) {
  return list;
}

void Populate(IndexedList auto& list, const auto& value) {
  std::fill(std::begin(list), std::end(list), value);
}

/// Removes in constant time, at the price of the order, and gives what was removed.
template <class T>
T RemoveAtReplacingWithLast(std::vector<T>& list, int index) {
  T removed = std::move(list.at(index));
  if (index + 1 < CountOf(list)) list[index] = std::move(list.back());
  list.pop_back();
  return removed;
}

template <class T>
T RemoveLast(std::vector<T>& list) {
  return RemoveAtReplacingWithLast(list, CountOf(list) - 1);
}

/// Removes the first equal element, if there is one.
template <class T>
bool TryRemove(std::vector<T>& list, const std::type_identity_t<T>& element) {
  const auto found = std::ranges::find_if(list, [&](const T& item) { return AreEqual(item, element); });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// The left fold. `step` may change the list's length.
template <IndexedList List, class A>
A Aggregate(const List& list, A seed, auto step) {
  for (int i = 0; i < CountOf(list); ++i)
    seed = step(std::move(seed), std::ranges::range_value_t<List>(list[i]));
  return seed;
}

template <class A>
A Sum(const IndexedList auto& list, A zero, auto term, auto add) {
  return Aggregate(list, std::move(zero),
                   [&](A sum, const auto& item) { return add(std::move(sum), term(item)); });
}
template <class A>
A Sum(const IndexedList auto& list, A zero, const auto& data, auto term, auto add) {
  return Sum(
      list, std::move(zero), [&](const auto& item) { return term(item, data); }, add);
}
float Sum(const IndexedList auto& list, auto term) {
  return Sum(list, 0.f, term, std::plus<float>());
}
float Sum(const IndexedList auto& list, const auto& data, auto term) {
  return Sum(list, 0.f, data, term, std::plus<float>());
}

}  // namespace library
