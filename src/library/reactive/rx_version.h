#pragma once

#include <cstdint>
#include <string>

#include "library/library.h"

namespace library {

/// How often a reactive value has changed. A derived value recomputes only when a source's version has moved.
struct RxVersion {
  uint64_t version = 0;

  RxVersion next() const { return {version + 1}; }
  RxVersion& operator++() { return *this = next(); }

  bool operator==(const RxVersion&) const = default;
  int GetHashCode() const { return static_cast<int>(version ^ version >> 32); }
  std::string AsString() const { return std::to_string(version); }
  std::string ToString() const { return "RxVersion(" + AsString() + ")"; }
};

}  // namespace library
