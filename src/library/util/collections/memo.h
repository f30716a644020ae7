#pragma once

#include "engine/base/ordered_map.h"
#include "library/functional/option.h"

namespace library {

/// Remembers what a function gave for each key. The function may itself read the memo.
template <class K, class V>
class Memo {
 public:
  explicit Memo(std::function<V(const K&)> func) : _func(std::move(func)) {}

  V operator[](const K& key) {
    if (const auto known = _cache.find(key); known != _cache.end()) return known->second;
    V value = _func(key);
    _cache.insert_or_assign(key, value);
    return value;
  }
  const OrderedMap<K, V>& cache() const { return _cache; }
  void Clear() { _cache.clear(); }

 private:
  OrderedMap<K, V> _cache;
  std::function<V(const K&)> _func;
};

namespace MemoFn {

template <class K, class F>
Memo<K, ResultOf<F, K>> Create(F func) {
  return Memo<K, ResultOf<F, K>>(std::move(func));
}

}  // namespace MemoFn
}  // namespace library
