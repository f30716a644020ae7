#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class DrawList;
struct Sprite;

/// The look of a line, which changes evenly along its length. Widths are in local units.
struct Stroke {
  float start_width = 0.1f, end_width = 0.1f;
  Color start_color, end_color;
};

/// Draws a line through the points, with round ends and smooth edges. A sprite is stretched along it.
void AddStroke(DrawList& list, std::span<const Vec3> points, const Stroke& stroke,
               const Sprite* sprite = nullptr);

}  // namespace engine
