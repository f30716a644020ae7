#pragma once

#include <string>
#include <vector>

#include "library/library.h"

namespace library {

/// An authored value that holds one of several alternatives, and so has fields that may stay unfilled.
class IValidationFieldsBlacklist {
 public:
  virtual ~IValidationFieldsBlacklist() = default;

  /// The names of the fields that a check of authored data must skip at the moment.
  virtual std::vector<std::string> BlacklistedValidationFields() const = 0;
};

}  // namespace library
