/*
 * Empties a mesh and measures its flat extent, which ignores z and is a default rectangle without
 * vertices.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uvs.clear();
  colors.clear();
  triangles.clear();
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Vec2 min = vertices[0], max = min;
  for (const Vec2 vertex : vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  return Rect::FromCorners(min, max);
}

}  // namespace engine
