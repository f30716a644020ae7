#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/base/traits.h"
#include "library/library.h"

namespace library {

/// One field's share of `RecordHash`. A float counts by its bits; both zeros are alike, and so is every NaN.
template <class T>
uint32_t FieldHash(const T& field) {
  if constexpr (std::same_as<T, float>) {
    return std::isnan(field) ? 0x7F800000 : field == 0 ? 0 : std::bit_cast<uint32_t>(field);
  } else {
    return static_cast<uint32_t>(HashOf(field));
  }
}

/// The hash of a record that is compared field by field.
template <class First, class... Rest>
int RecordHash(const First& first, const Rest&... rest) {
  uint32_t hash = FieldHash(first) ^ 0x1A5D;
  ((hash = hash * 397 ^ FieldHash(rest)), ...);
  return static_cast<int>(hash);
}

}  // namespace library
