#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

/// Triangles in an object's local space, seen from both sides.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;       ///< One for each vertex, or none. (0, 0) is the picture's lower left corner.
  std::vector<Color> colors;   ///< One for each vertex, or none for white.
  std::vector<int> triangles;  ///< Three vertex indices each.

  Color ColorAt(size_t vertex) const { return vertex < colors.size() ? colors[vertex] : Color(); }
  /// Empties it, and keeps its memory for the next shape.
  void Clear();
  /// The rectangle around the vertices' x and y.
  Rect Bounds() const;
};

}  // namespace engine
