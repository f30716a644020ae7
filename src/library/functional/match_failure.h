#pragma once

#include <stdexcept>

#include "engine/base/traits.h"
#include "library/library.h"

namespace library {

/// A value of an enumeration was none of its enumerators.
class MatchFailure : public std::logic_error {
 public:
  template <class E>
  explicit MatchFailure(E value)
      : logic_error(fmt::format("{} has no case {}", TypeName<E>(), EnumName(value))) {}
};

}  // namespace library
