#pragma once

#include <string>
#include <vector>

#include "library/library.h"

namespace library {

/// The value that carries no information: what a future or a stream holds when it only says that something
/// happened.
struct Unit {
  bool operator==(const Unit&) const = default;

  Unit DeepCopy() const { return {}; }
  std::vector<std::string> GetDiff(Unit) const { return {}; }
};

}  // namespace library
