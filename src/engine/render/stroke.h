#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// The look of a line, which changes evenly along its length. Widths are in local units.
struct Stroke {
  float start_width = 0.1f, end_width = 0.1f;
  Color start_color, end_color;

  bool operator==(const Stroke&) const = default;
};

/// The quads, four corners each, of a line through the points, with round ends and edges that fade out over
/// one pixel. Their texture coordinates stretch a sprite along it. Replaces what `quads` held.
void OutlineStroke(std::span<const Vec3> points, const Stroke& stroke, float pixels_per_unit,
                   std::vector<Corner>& quads);

}  // namespace engine
