#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of scene layers, one bit each.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(auto... layers) { return {(0u | ... | (1u << layers))}; }

  constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
