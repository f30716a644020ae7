/*
 * Keeps the entries in a linked list, which sets the order of the walk, and a hash index from each
 * key to its list position. Lookups go through the index. Insertion and removal must change both
 * together, and this works because list iterators stay valid while other entries come and go.
 */
#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/base/traits.h"

namespace engine {

/// A hash map that is walked in the order of insertion. Its members are named as those of the standard maps.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  // Copying the index would leave its iterators pointing into the other map's list, so both are
  // built anew.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  // The parameter is already a copy or a moved map, so swapping is enough. Swapped lists keep
  // their iterators valid, so each index still fits its list.
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return index_.contains(key); }

  iterator find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  Value& at(const Key& key) { return index_.at(key)->second; }
  const Value& at(const Key& key) const { return index_.at(key)->second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // For a known key the arguments are left untouched, which `insert_or_assign` relies on.
    if (const auto found = find(key); found != end()) return {found, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    return {index_[key] = std::prev(end()), true};
  }

  /// A key that is already there keeps its place.
  void insert_or_assign(const Key& key, Value value) {
    const auto [entry, added] = try_emplace(key, std::move(value));
    // The value was moved from only if an entry was added, so here it is still whole.
    if (!added) entry->second = std::move(value);
  }

  iterator erase(const_iterator entry) {
    // The index goes first, because the key it is given lives in the list entry.
    index_.erase(entry->first);
    return entries_.erase(entry);
  }
  size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Order counts: the same entries inserted in another order make an unequal map.
  bool operator==(const OrderedMap& other) const {
    return std::equal(begin(), end(), other.begin(), other.end(), Equality());
  }

 private:
  std::list<value_type> entries_;
  std::unordered_map<Key, iterator, Hasher, Equality> index_;
};

}  // namespace engine
