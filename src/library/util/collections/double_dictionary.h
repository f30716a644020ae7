/*
 * Keeps two hash maps in step, so that a pair can be found or removed by either key. The first map
 * holds the partner, with the value if there is one; the second only leads back to the first key,
 * so reaching a value by second key takes two lookups. Entries come in through `Pair` alone, which
 * the derived classes wrap as `Add`. Between calls, every entry of one map has its counterpart in
 * the other.
 */
#pragma once

#include <ranges>
#include <unordered_map>

#include "library/functional/option.h"
#include "library/util/collections/default_comparer.h"

namespace library {

/// What both two-way maps share. Each key has one partner at most: pairing it again ends its former pair.
/// The operations by second key have names of their own, so that both keys may be of one type.
template <class K1, class K2, class Mapped, class Comparer1, class Comparer2>
class DoubleDictionaryBase {
 public:
  // The comparer is passed twice because it serves as both the hash and the equality of its map.
  explicit DoubleDictionaryBase(Comparer1 comp1 = {}, Comparer2 comp2 = {})
      : dict1(0, comp1, comp1), dict2(0, comp2, comp2) {}

  int count() const { return static_cast<int>(dict1.size()); }
  bool Contains(const K1& key1) const { return dict1.contains(key1); }
  bool ContainsSecond(const K2& key2) const { return dict2.contains(key2); }

  void Remove(const K1& key1) {
    // `extract` keeps the removed entry alive to the end of the statement, so its second key can
    // still be read for the other map.
    if (const auto removed = dict1.extract(key1)) dict2.erase(SecondOf(removed.mapped()));
  }
  void RemoveSecond(const K2& key2) {
    if (const auto removed = dict2.extract(key2)) dict1.erase(removed.mapped());
  }

  // As a read-only dictionary by first key

  /// Throws `std::out_of_range`.
  const Mapped& operator[](const K1& key1) const { return dict1.at(key1); }
  bool TryGetValue(const K1& key1, Mapped& mapped) const { return Find(dict1, key1).ValueOut(mapped); }
  // These views refer to the map itself, so they must not outlive the dictionary.
  auto Keys() const { return std::views::keys(dict1); }
  // In the variant with values, each item is the second key together with its value.
  auto Values() const { return std::views::values(dict1); }
  auto begin() const { return dict1.begin(); }
  auto end() const { return dict1.end(); }

 protected:
  // Both keys lose their former partners first. With the pairs (a, 1) and (b, 2), pairing a with 2
  // ends both and leaves only (a, 2), so the count can fall.
  void Pair(K1 key1, Mapped mapped) {
    // Both removals must come before the insertions, since `emplace` leaves an entry that already
    // exists as it was.
    Remove(key1);
    RemoveSecond(SecondOf(mapped));
    // Filled first, because the next line moves the key and the mapped value away.
    dict2.emplace(SecondOf(mapped), key1);
    dict1.emplace(std::move(key1), std::move(mapped));
  }
  Option<K1> FirstOf(const K2& key2) const { return Find(dict2, key2); }

 private:
  static const K2& SecondOf(const Mapped& mapped) {
    // Chosen at compile time, since a plain second key need not have a member `first`.
    if constexpr (std::same_as<Mapped, K2>) {
      return mapped;
    } else {
      return mapped.first;
    }
  }
  static auto Find(const auto& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? None : Some(found->second);
  }

  std::unordered_map<K1, Mapped, Comparer1, Comparer1> dict1;
  std::unordered_map<K2, K1, Comparer2, Comparer2> dict2;
};

/// Pairs of keys, found by either.
template <class K1, class K2, class Comparer1 = DefaultComparer, class Comparer2 = DefaultComparer>
class DoubleDictionary : public DoubleDictionaryBase<K1, K2, K2, Comparer1, Comparer2> {
 public:
  using DoubleDictionary::DoubleDictionaryBase::DoubleDictionaryBase;

  void Add(K1 key1, K2 key2) { this->Pair(std::move(key1), std::move(key2)); }
  bool TryGetBySecond(const K2& key2, K1& key1) const { return this->FirstOf(key2).ValueOut(key1); }
};

/// The same with a value for each pair.
template <class K1, class K2, class V, class Comparer1 = DefaultComparer, class Comparer2 = DefaultComparer>
class DoubleDictionaryWithValue
    : public DoubleDictionaryBase<K1, K2, std::pair<K2, V>, Comparer1, Comparer2> {
 public:
  using DoubleDictionaryWithValue::DoubleDictionaryBase::DoubleDictionaryBase;
  using DoubleDictionaryWithValue::DoubleDictionaryBase::TryGetValue;

  void Add(K1 key1, K2 key2, V value) { this->Pair(std::move(key1), {std::move(key2), std::move(value)}); }

  /// The value and the partner.
  Option<std::pair<V, K2>> Get(const K1& key1) const {
    // Checked beforehand because the subscript throws for an absent key.
    if (!this->Contains(key1)) return None;
    const auto& [key2, value] = (*this)[key1];
    return Some(std::pair(value, key2));
  }
  Option<std::pair<V, K1>> GetBySecond(const K2& key2) const {
    // The subscript finds its key here, since each first key in the second map is also in the
    // first.
    return this->FirstOf(key2).Map([this](const K1& key1) { return std::pair((*this)[key1].second, key1); });
  }

  bool TryGetValue(const K1& key1, V& value, K2& key2) const { return Unpack(Get(key1), value, key2); }
  bool TryGetBySecond(const K2& key2, V& value, K1& key1) const {
    return Unpack(GetBySecond(key2), value, key1);
  }

 private:
  static bool Unpack(const auto& found, V& value, auto& partner) {
    // Written before the result is given, so a return of false also leaves both outputs
    // overwritten.
    std::tie(value, partner) = found.unsafeGet();
    return found.isSome();
  }
};

}  // namespace library
