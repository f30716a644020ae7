#pragma once

#include <ranges>

#include "engine/base/ordered_map.h"
#include "engine/data/describe.h"
#include "engine/engine.h"
#include "library/library.h"

namespace library {

/// A small table that is authored as a list, `{_pairs: [{_key: a, _value: 1}]}`, so that its keys can be
/// anything. With a key listed twice, the operations that go through `dictionary()` throw and the others act
/// on the first.
template <class K, class V>
class SerializableDictionary {
 public:
  using Dictionary = OrderedMap<K, V>;

  /// One line of the table.
  class Pair {
   public:
    DECLARE_TYPE(Pair) {
      FIELD(_key);
      FIELD(_value);
    }
    Pair() = default;
    Pair(K key, V value) : _key(std::move(key)), _value(std::move(value)) {}

    const K& key() const { return _key; }
    const V& value() const { return _value; }

   private:
    K _key{};
    V _value{};
  };

  DECLARE_TYPE(SerializableDictionary) { FIELD(_pairs); }
  void AfterLoad() { _cache.reset(); }

  SerializableDictionary() = default;
  /// From any sequence of key and value pairs.
  template <std::ranges::range Entries>
  requires(!std::same_as<Entries, SerializableDictionary>) explicit SerializableDictionary(
      const Entries& entries) {
    for (const auto& [key, value] : entries) _pairs.emplace_back(key, value);
  }

  // On the list

  int Count() const { return static_cast<int>(_pairs.size()); }
  /// Throws `std::out_of_range` with the key's text.
  const V& operator[](const K& key) const {
    const auto found = Find(key);
    if (found == _pairs.end()) throw std::out_of_range(TextOf(key));
    return found->value();
  }
  /// A key that is there keeps its place, and gets the new value.
  void Add(K key, V value) {
    const size_t index = Find(key) - _pairs.cbegin();
    if (index == _pairs.size()) {
      _pairs.emplace_back(std::move(key), std::move(value));
    } else {
      _pairs[index] = Pair(_pairs[index].key(), std::move(value));
    }
    _cache.reset();
  }
  bool Remove(const K& key) {
    const auto found = Find(key);
    if (found == _pairs.end()) return false;
    _pairs.erase(found);
    _cache.reset();
    return true;
  }
  /// Compares the keys alone.
  bool Remove(const Pair& pair) { return Remove(pair.key()); }
  void Clear() { *this = {}; }

  // On the list by place, as an editor of the list sees it. Any key may be listed twice there. A place that
  // is not in the list throws `std::out_of_range`.

  const std::vector<Pair>& pairs() const { return _pairs; }
  const Pair& At(int index) const { return _pairs.at(index); }
  void SetAt(int index, Pair pair) {
    _pairs.at(index) = std::move(pair);
    _cache.reset();
  }
  void Insert(int index, Pair pair) {
    _pairs.insert(_pairs.begin() + PlaceOf(index, Count()), std::move(pair));
    _cache.reset();
  }
  void RemoveAt(int index) {
    _pairs.erase(_pairs.begin() + PlaceOf(index, Count() - 1));
    _cache.reset();
  }

  // On the dictionary

  /// A snapshot: a later change makes a new one. While the app is playing, it is built once for each change.
  std::shared_ptr<const Dictionary> dictionary() const {
    if (!Engine::IsPlaying()) return Build();
    return _cache ? _cache : _cache = Build();
  }
  bool ContainsKey(const K& key) const { return dictionary()->contains(key); }
  bool Contains(const K& key, const V& value) const {
    V stored{};
    return TryGetValue(key, stored) && AreEqual(stored, value);
  }
  bool TryGetValue(const K& key, V& value) const {
    const auto entries = dictionary();
    const auto found = entries->find(key);
    value = found == entries->end() ? V() : found->second;
    return found != entries->end();
  }
  std::vector<K> Keys() const { return Column<0>(); }
  std::vector<V> Values() const { return Column<1>(); }
  auto begin() const { return dictionary(), _pairs.begin(); }
  auto end() const { return _pairs.end(); }

 private:
  auto Find(const K& key) const {
    return std::ranges::find_if(_pairs, [&](const Pair& pair) { return AreEqual(pair.key(), key); });
  }

  static int PlaceOf(int index, int last) {
    if (index < 0 || index > last) throw std::out_of_range("SerializableDictionary: no such place");
    return index;
  }

  std::shared_ptr<const Dictionary> Build() const {
    const auto entries = std::make_shared<Dictionary>();
    for (const Pair& pair : _pairs) {
      if (!entries->try_emplace(pair.key(), pair.value()).second) {
        throw std::invalid_argument("The key " + TextOf(pair.key()) + " is listed twice.");
      }
    }
    return entries;
  }

  template <size_t Index>
  auto Column() const {
    const auto entries = dictionary();
    const auto column = std::views::elements<Index>(*entries);
    return std::vector(column.begin(), column.end());
  }

  std::vector<Pair> _pairs;
  mutable std::shared_ptr<const Dictionary> _cache;
};

/// The same with values of any described class that is a `V`, each authored with its `type`.
template <class K, class V>
using SerializableDictionaryValueReference = SerializableDictionary<K, std::shared_ptr<V>>;

}  // namespace library
