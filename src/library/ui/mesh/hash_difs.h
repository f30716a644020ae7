#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "library/functional/record_hash.h"
#include "library/functional/value_text.h"

namespace library {

/// Notices cheaply that some values have changed. It sums their hashes, so it misses two that swap.
class HashDifs {
 public:
  /// Whether they differ from those pushed last.
  bool Push(const auto&... values) {
    const int hash = GetHash(values...);
    return std::exchange(m_PrevHash, hash) != hash;
  }
  static int GetHash(const auto&... values) { return static_cast<int>((0u + ... + Share(values))); }

 private:
  static uint32_t Share(const auto& value) { return IsNull(value) ? 0 : FieldHash(value); }
  static uint32_t Share(const Vec2& v) { return RecordHash(v.x, v.y); }
  static uint32_t Share(const Vec3& v) { return RecordHash(v.x, v.y, v.z); }
  static uint32_t Share(const Color& c) { return RecordHash(c.r, c.g, c.b, c.a); }

  int m_PrevHash = 0;
};

}  // namespace library
