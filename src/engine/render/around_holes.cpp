/*
 * Clips a convex polygon against one upright line at a time, which `ForEach` repeats to cut around
 * each hole.
 */
#include "engine/render/around_holes.h"

#include <algorithm>

namespace engine {

bool PiecesAroundHoles::Overlaps(const Piece& polygon, const Rect& hole) {
  Vec2 low = polygon.corners[0], high = low;
  for (const Vec2& corner : polygon.Corners()) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  // Bounding boxes are compared, so a hole just off a slanted edge may count too, which only makes
  // more pieces. Merely touching does not count.
  return low.x < hole.Max().x && hole.x < high.x && low.y < hole.Max().y && hole.y < high.y;
}

// A corner that lies on the line stays, so that no corner is made twice there.
PiecesAroundHoles::Piece PiecesAroundHoles::Kept(const Piece& polygon, int axis, float at, bool above) {
  const auto depth = [&](Vec2 corner) { return above ? corner[axis] - at : at - corner[axis]; };
  Piece kept;
  const auto add = [&](Vec2 corner) {
    if (kept.count < kRoom) kept.corners[kept.count++] = corner;
  };
  for (size_t i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i], to = polygon.corners[(i + 1) % polygon.count];
    const float a = depth(from), b = depth(to);
    if (a >= 0) add(from);
    if ((a > 0 && b < 0) || (a < 0 && b > 0)) {
      // Depths 3 and -1 put the cut 3/4 of the way along.
      Vec2 cut = from + (to - from) * (a / (a - b));
      // Interpolating alone could round off the line.
      cut[axis] = at;
      add(cut);
    }
  }
  // A point or an edge left on the line has no area.
  if (kept.count < 3) kept.count = 0;
  return kept;
}

}  // namespace engine
