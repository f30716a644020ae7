#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "library/functional/collected.h"
#include "library/reactive/rx_ref.h"

namespace library {

/// The read side of a dictionary that can be watched key by key or as a whole. Copies are the same
/// dictionary.
template <class K, class V>
class IReactiveDictVal {
 public:
  using Entry = std::pair<K, V>;

  IRxObservable2<Entry> onAdded() const { return state_->added; }
  IRxObservable2<Entry> onRemoved() const { return state_->removed; }

  /// Follows the key for good: before it is first set, and after it is removed.
  IRxVal<Option<V>> Get(const K& key) const { return state_->references[key]; }

  /// The keys that hold a value, read afresh at each walk: a sequence taken before a `Set` shows the new key.
  auto values() const {
    return Collect(state_->references, [keep = state_](const auto& key_and_reference) {
      const auto& [key, reference] = key_and_reference;
      return reference.value().Map([&key](const V& value) { return Entry(key, value); });
    });
  }

 protected:
  struct State {
    OrderedMap<K, RxRef<Option<V>>> references;
    Subject2<Entry> added;
    Subject2<Entry> removed;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A reactive dictionary with its write side.
template <class K, class V>
class ReactiveDict : public IReactiveDictVal<K, V> {
 public:
  /// Overwriting publishes the removal of the old entry, the key's new value, and then the addition.
  void Set(K key, V value) const {
    const auto state = this->state_;
    const RxRef<Option<V>>& reference = state->references[key];
    const Option<V> old = reference.value();
    if (old == Some(value)) return;
    if (old) state->removed.Push({key, *old});
    reference.Set(Some(value));
    state->added.Push({std::move(key), std::move(value)});
  }

  void Remove(K key) const {
    const auto state = this->state_;
    const auto found = state->references.find(key);
    const Option<V> old = found == state->references.end() ? None : found->second.value();
    if (!old) return;
    found->second.Set(None);
    state->removed.Push({std::move(key), *old});
  }
};

template <class K, class V>
using IReactiveDictRef = ReactiveDict<K, V>;

/// A dictionary that follows `source` until `tracker` is disposed. For an entry of the source, `on_add` lists
/// the entries to set and `on_remove` the keys to remove.
template <class K, class V, class OnAdd, class Entry = typename ResultOf<OnAdd, std::pair<K, V>>::value_type>
auto Map(const IReactiveDictVal<K, V>& source, const ITracker& tracker, OnAdd on_add, auto on_remove) {
  using Key = typename Entry::first_type;
  using Value = typename Entry::second_type;
  const ReactiveDict<Key, Value> result;
  const auto add = [result, on_add](const std::pair<K, V>& entry) {
    for (const auto& [key, value] : on_add(entry)) result.Set(key, value);
  };
  source.onAdded().Subscribe(tracker, add);
  source.onRemoved().Subscribe(tracker, [result, on_remove](const std::pair<K, V>& entry) {
    for (const Key& key : on_remove(entry)) result.Remove(key);
  });
  for (const auto& entry : source.values()) add(entry);
  return IReactiveDictVal<Key, Value>(result);
}

}  // namespace library
