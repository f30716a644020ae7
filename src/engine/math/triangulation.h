#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Cuts a closed outline, concave or not, into well-shaped triangles: three clockwise corners for each.
/// Throws `std::invalid_argument` if the outline crosses itself or encloses nothing.
std::vector<Vec2> Triangulate(std::span<const Vec2> outline);

}  // namespace engine
