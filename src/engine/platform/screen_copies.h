#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

/// Rectangles that cover all of `changed` in fewer copies to the screen, where each copy costs as much as
/// copying `pixels_per_copy` pixels more: two are put together into the rectangle around both whenever that
/// adds fewer pixels than a copy costs, the cheapest first. The rectangles may overlap.
std::vector<Rect> FewerCopies(std::span<const Rect> changed, double pixels_per_copy);

}  // namespace engine
