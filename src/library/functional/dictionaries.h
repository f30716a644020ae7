#pragma once

// Looking up in any map, and building ordered ones. Of two pairs with one key, the later one's value is kept.

#include <utility>

#include "engine/base/ordered_map.h"
#include "library/functional/collected.h"

namespace library {

namespace KV {

template <class K, class V>
std::pair<K, V> A(K key, V value) {
  return {std::move(key), std::move(value)};
}

}  // namespace KV

template <class Map>
Option<typename Map::mapped_type> Get(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? None : Some(found->second);
}

template <std::ranges::range Pairs, class Pair = ElementOf<Pairs>>
auto ToDictionary(const Pairs& pairs) {
  OrderedMap<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
  for (const auto& [key, value] : pairs) dictionary.insert_or_assign(key, value);
  return dictionary;
}

/// The pairs that `collector` gives.
auto CollectToDictionary(const std::ranges::range auto& items, auto collector) {
  return ToDictionary(Collect(items, std::move(collector)));
}

/// A copy in which `key` has `value`.
template <class Map>
auto SetItem(const Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  auto copy = ToDictionary(map);
  copy.insert_or_assign(key, std::move(value));
  return copy;
}

auto UnionWith(const std::ranges::range auto& map, const std::ranges::range auto& other) {
  auto both = ToDictionary(map);
  for (const auto& [key, value] : other) both.insert_or_assign(key, value);
  return both;
}

}  // namespace library
