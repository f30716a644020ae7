#pragma once

#include <memory>

#include "library/functional/lists.h"
#include "library/functional/sequences.h"

namespace library {

/// A handle to a shared list that compares by its elements. A bad index throws `std::out_of_range`.
template <class A>
class SequenceEqualsList {
 public:
  SequenceEqualsList() = default;
  explicit SequenceEqualsList(std::shared_ptr<std::vector<A>> shared) : list(std::move(shared)) {}

  int Count() const { return CountOf(*list); }
  decltype(auto) operator[](int index) const { return list->at(index); }
  auto begin() const { return list->begin(); }
  auto end() const { return list->end(); }
  /// -1 if it is not there.
  int IndexOf(const A& item) const {
    const auto found = std::ranges::find_if(*list, [&](const A& other) { return AreEqual(item, other); });
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const A& item) const { return IndexOf(item) >= 0; }

  void Add(A item) { list->push_back(std::move(item)); }
  void Insert(int index, A item) { list->insert(At(index, Count()), std::move(item)); }
  void RemoveAt(int index) { list->erase(At(index, Count() - 1)); }
  bool Remove(const A& item) { return TryRemove(*list, item); }
  void Clear() { list->clear(); }

  bool operator==(const SequenceEqualsList& other) const { return AreEqual(*list, *other.list); }
  /// The elements may change at any time, so as a key it counts by identity.
  size_t GetHashCode() const { return HashOf(list); }
  std::string ToString() const { return MkStr(*list, ", ", "[", "]"); }

 private:
  auto At(int index, int last) const {
    if (index < 0 || index > last) throw std::out_of_range("SequenceEqualsList: no such index");
    return begin() + index;
  }

  std::shared_ptr<std::vector<A>> list = std::make_shared<std::vector<A>>();
};

/// Copies the elements.
template <std::ranges::range Items, class A = std::ranges::range_value_t<Items>>
SequenceEqualsList<A> ToSequenceEqualsList(const Items& items) {
  return SequenceEqualsList<A>(std::make_shared<std::vector<A>>(std::begin(items), std::end(items)));
}

}  // namespace library
