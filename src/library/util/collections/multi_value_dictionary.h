#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/platform/clipboard.h"
#include "library/functional/sequences.h"
#include "library/util/collections/default_comparer.h"
#include "library/util/collections/pools.h"

namespace library {

/// A set of keys that also answers which of them have a given value, as objects have tags.
template <class K, class V, class KeyComparer = DefaultComparer, class ValueComparer = DefaultComparer>
class MultiValueDictionary {
 public:
  using KeySet = std::unordered_set<K, KeyComparer, KeyComparer>;
  /// Appends a key's values to the list. It is asked when the key is added, and again when it is removed.
  using Extractor = std::function<void(const K&, std::vector<V>&)>;

  explicit MultiValueDictionary(Extractor extractor, KeyComparer comp1 = {}, ValueComparer comp2 = {})
      : extractor(std::move(extractor)), no_keys_(0, comp1, comp1), keys(no_keys_), values(0, comp2, comp2) {}

  int count() const { return static_cast<int>(keys.size()); }
  auto begin() const { return keys.begin(); }
  auto end() const { return keys.end(); }

  void Add(const K& key) {
    keys.insert(key);
    Pooled<std::vector<V>> found;
    extractor(key, *found);
    for (const V& value : *found) values.try_emplace(value, no_keys_).first->second.insert(key);
  }

  void Remove(K key) {
    if (keys.erase(key) == 0) return;
    Pooled<std::vector<V>> found;
    extractor(key, *found);
    for (const V& value : *found) {
      const auto entry = values.find(value);
      if (entry != values.end() && entry->second.erase(key) && entry->second.empty()) values.erase(entry);
    }
  }

  /// Removes every key that has the value.
  void RemoveValue(const V& value) {
    const auto removed = values.extract(value);
    if (!removed) return;
    for (const K& key : removed.mapped()) {
      keys.erase(key);
      for (auto& [other, holders] : values) holders.erase(key);
    }
    std::erase_if(values, [](const auto& entry) { return entry.second.empty(); });
  }

  bool Contains(const K& key) const { return keys.contains(key); }
  bool ContainsValue(const V& value) const { return values.contains(value); }

  /// Gives the key as it was registered.
  bool TryGetValue(const K& key, K& actual_key) const {
    const auto found = keys.find(key);
    actual_key = found == keys.end() ? K() : *found;
    return found != keys.end();
  }
  /// The keys that have the value, or null. The set follows later changes for as long as any key has it.
  const KeySet* TryGetKeys(const V& value) const {
    const auto found = values.find(value);
    return found == values.end() ? nullptr : &found->second;
  }
  const KeySet& AllFor(const V& value) const {
    const KeySet* holders = TryGetKeys(value);
    return holders ? *holders : no_keys_;
  }

  /// For debugging: a line such as "1 -> a, b" for each value.
  void CopyToClipboard() const {
    std::vector<std::string> lines;
    for (const auto& [value, holders] : values)
      lines.push_back(TextOf(value) + " -> " + MkStr(holders, ", "));
    Clipboard::SetText(MkStr(lines, "\n"));
  }

 private:
  Extractor extractor;
  KeySet no_keys_;
  KeySet keys;
  std::unordered_map<V, KeySet, ValueComparer, ValueComparer> values;
};

}  // namespace library
