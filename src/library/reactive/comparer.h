#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/traits.h"
#include "library/library.h"

namespace library {

/// Says whether two values are equal, the older one first. An empty comparer stands for `AreEqual`.
template <class A>
using Comparer = std::type_identity_t<std::function<bool(const A&, const A&)>>;

template <class A>
bool AreEqualBy(const Comparer<A>& comparer, const A& old_value, const A& new_value) {
  return comparer ? comparer(old_value, new_value) : AreEqual(old_value, new_value);
}

/// Stores `new_value` if it differs, and says whether it did.
template <class A>
bool CompareAndSet(const Comparer<A>& comparer, A& old_value, const A& new_value) {
  if (AreEqualBy(comparer, old_value, new_value)) return false;
  old_value = new_value;
  return true;
}

}  // namespace library
