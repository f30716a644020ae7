/*
 * Finds the sides that belong to one triangle alone and draws a fading quad outwards from each.
 * Draw asks FindOutline, which has CollectEdges list and sort all sides, and keeps the outline
 * until the vertices or indices change.
 */
#include "engine/render/mesh_fringe.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {

void MeshFringe::CollectEdges(const Mesh& mesh) {
  edges_.clear();
  for (size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
    const auto index = [&](size_t corner) { return mesh.triangles[first + corner % 3]; };
    for (size_t i = 0; i < 3; ++i) {
      const Vec2 a = mesh.vertices.at(index(i)), b = mesh.vertices.at(index(i + 1));
      // A side without length has no normal to push the band along. The negated test also skips
      // NaN.
      if (!(Distance2D(a, b) > 0)) continue;
      // A side from (1, 0) to (0, 0) and its reverse both get the place (0, 0, 1, 0), so
      // neighbours match whichever way they run.
      edges_.push_back({std::min(std::tuple(a.x, a.y, b.x, b.y), std::tuple(b.x, b.y, a.x, a.y)), index(i),
                        index(i + 1), index(i + 2)});
    }
  }
  std::ranges::sort(edges_, {}, &Edge::place);
}

void MeshFringe::FindOutline(const Mesh& mesh) {
  // Only comparisons and lengths find the outline, so equal vertices find the same one.
  if (mesh.vertices == outlined_vertices_ && mesh.triangles == outlined_triangles_) return;
  CollectEdges(mesh);
  outline_.clear();
  for (const Edge& edge : edges_) {
    // The search relies on the sort by place. Two triangles that meet give a range of two, and
    // neither side is kept.
    if (std::ranges::equal_range(edges_, edge.place, {}, &Edge::place).size() == 1) outline_.push_back(edge);
  }
  outlined_vertices_ = mesh.vertices;
  outlined_triangles_ = mesh.triangles;
}

void MeshFringe::Draw(DrawList& list, const Mesh& mesh, Color tint) {
  if (!(list.PixelsPerUnit() > 0)) return;
  FindOutline(mesh);
  for (const Edge& edge : outline_) {
    const Vec3 from = mesh.vertices[edge.from], to = mesh.vertices[edge.to];
    Vec3 out = glm::normalize(Vec3(to.y - from.y, from.x - to.x, 0)) / list.PixelsPerUnit();
    // Triangles may wind either way, so the third corner tells which side is inside.
    if (glm::dot(out, mesh.vertices[edge.opposite] - from) > 0) out = -out;
    const Color from_color = mesh.ColorAt(edge.from) * tint, to_color = mesh.ColorAt(edge.to) * tint;
    list.AddPolygon(nullptr, {{{from, {}, from_color},
                               {to, {}, to_color},
                               {to + out, {}, to_color.WithAlpha(0)},
                               {from + out, {}, from_color.WithAlpha(0)}}});
  }
}

}  // namespace engine
