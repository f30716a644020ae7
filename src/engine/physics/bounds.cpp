/*
 * Narrows a ray to the stretch that lies between both faces of the box on every axis.
 */
#include "engine/physics/bounds.h"

namespace engine {

std::optional<float> Bounds::RayDistance(Vec3 origin, Vec3 direction) const {
  float enter = 0;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float to_min = Min()[axis] - origin[axis];
    const float to_max = Max()[axis] - origin[axis];
    // Along these faces a division could give NaN; the ray misses or this axis sets no limit.
    if (direction[axis] == 0) {
      if (to_min > 0 || to_max < 0) return std::nullopt;
      continue;
    }
    const auto [near, far] = std::minmax({to_min / direction[axis], to_max / direction[axis]});
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
