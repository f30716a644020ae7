#pragma once

#include <map>

#include "library/functional/option.h"

namespace library {

/// Lets several parties each set a value at their own priority, an enumerator. The value of the greatest is
/// applied whenever it changes, and none once the last is withdrawn.
template <class P, class V>
class PriorityOverrides {
 public:
  explicit PriorityOverrides(std::function<void(const Option<V>&)> apply) : _apply(std::move(apply)) {}

  void AddOrRemove(P priority, const Option<V>& value) { value ? Add(priority, *value) : Remove(priority); }

  void Add(P priority, V value) {
    const auto [entry, added] = _overrides.try_emplace(priority, value);
    if (added) return ReapplyHighestPriority();
    const V old = std::exchange(entry->second, value);
    if (_currentPriority == Some(priority) && !AreEqual(old, value)) _apply(Some(std::move(value)));
  }

  /// Negative when `x` wins.
  static int Compare(P x, P y) { return (y > x) - (y < x); }

 private:
  void Remove(P priority) {
    if (_overrides.erase(priority) > 0) ReapplyHighestPriority();
  }

  void ReapplyHighestPriority() {
    if (HighestPriority() == _currentPriority) return;
    _apply(_overrides.empty() ? None : Some(_overrides.begin()->second));
    // Read again, since applying may have added or withdrawn an override.
    _currentPriority = HighestPriority();
  }
  Option<P> HighestPriority() const { return _overrides.empty() ? None : Some(_overrides.begin()->first); }

  std::function<void(const Option<V>&)> _apply;
  Option<P> _currentPriority;
  std::map<P, V, std::greater<P>> _overrides;
};

}  // namespace library
