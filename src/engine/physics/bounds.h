#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

/// An upright box in the world. Its faces belong to it.
struct Bounds {
  Vec3 center;
  /// Half the size.
  Vec3 extents;

  static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.f; }

  bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
  /// How far a ray of unit `direction` goes to get here: 0 from inside, and nothing if it misses.
  std::optional<float> RayDistance(Vec3 origin, Vec3 direction) const;
};

}  // namespace engine
