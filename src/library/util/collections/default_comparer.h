#pragma once

#include "engine/base/traits.h"
#include "library/library.h"

namespace library {

/// A comparer hashes one value and tells whether two are equal. This one does so by the values' own rules.
struct DefaultComparer : Hasher, Equality {
  using Equality::operator();
  using Hasher::operator();
};

}  // namespace library
