/*
 * Builds flat meshes from the positions of corner objects and writes them straight into the
 * object's MeshRenderer. Outlines are triangulated from any number of corners, with texture
 * coordinates added in a separate step, while the four-cornered picture is made as two triangles
 * with coordinates and then subdivided. The editing helpers work on what an earlier step left:
 * rounding needs the corner list, and pinning the texture needs coordinates from a stretched mesh.
 */
#include "game/props/clinic/behaviours/meshes.h"

#include <map>

#include "engine/math/triangulation.h"
#include "game/props/clinic/behaviours/lines.h"
#include "library/functional/log.h"

namespace game {

namespace {

// Maps the bounds to 0 to 1 on both axes. With x running from -2 to 2, a vertex at 1 gets 0.75.
void StretchTexture(Mesh& mesh) {
  const Rect bounds = mesh.Bounds();
  mesh.uvs.clear();
  for (const Vec3& vertex : mesh.vertices) mesh.uvs.push_back((Vec2(vertex) - bounds.Min()) / bounds.Size());
}

/// Cuts each edge into `parts`, and so each triangle into `parts` squared. Neighbours share their edge's
/// points.
Mesh Subdivided(const Mesh& coarse, int parts) {
  using Weights = std::map<int, int>;  // How many parts each coarse vertex has in a point.
  Mesh fine;
  std::map<Weights, int> known;
  const auto add_corner = [&](Weights weights) {
    // Without its zero weights, a point on a shared edge has the same key from both triangles, and
    // so is found again instead of doubled.
    std::erase_if(weights, [](const auto& entry) { return entry.second == 0; });
    // The new index is used only if the key is unknown; otherwise emplace returns the earlier
    // point.
    const auto [point, is_new] = known.emplace(weights, static_cast<int>(fine.vertices.size()));
    fine.triangles.push_back(point->second);
    if (!is_new) return;
    Vec3& position = fine.vertices.emplace_back();
    Vec2& uv = fine.uvs.emplace_back();
    for (const auto& [vertex, weight] : weights) {
      const float share = static_cast<float>(weight) / parts;
      position += coarse.vertices[vertex] * share;
      uv += coarse.uvs[vertex] * share;
    }
  };
  for (size_t first = 0; first < coarse.triangles.size(); first += 3) {
    const int* corner = &coarse.triangles[first];
    const auto add_triangle = [&](std::initializer_list<Vec2i> points) {
      for (const Vec2i& at : points)
        add_corner({{corner[0], parts - at.x - at.y}, {corner[1], at.x}, {corner[2], at.y}});
    };
    for (int u = 0; u < parts; ++u) {
      for (int v = 0; u + v < parts; ++v) {
        add_triangle({{u, v}, {u + 1, v}, {u, v + 1}});
        // The triangle that fills the gap between upright ones, absent along the far edge. With 6
        // parts there are 21 upright and 15 of these, 36 in all, wound the same way.
        if (u + v + 1 < parts) add_triangle({{u + 1, v}, {u + 1, v + 1}, {u, v + 1}});
      }
    }
  }
  return fine;
}

}  // namespace

DEFINE_TYPE(MeshBuilder) {
  FIELD(m_GroundVertexes);
  FIELD(m_MeshRenderer);
}

// Returns the renderer's own mesh, not a copy, so edits show on the object. The renderer is added
// if there is none.
Mesh& MeshBuilder::OwnMesh() {
  CheckComponents();
  return m_MeshRenderer->mesh;
}

DEFINE_TYPE(PolygonBuilding) {
  FIELD(m_RoundedGroundVertexes);
  FIELD(m_Offset);
  OPERATION(CreateRoundCorners);
  OPERATION(CubicUVMapping);
  OPERATION(PlanarUVMapping);
}

void PolygonBuilding::CreateMesh(const Corners& points, bool useGlobalPosition) {
  try {
    Fill(points, useGlobalPosition);
    StretchTexture(OwnMesh());
  } catch (const std::invalid_argument& failure) {
    Log::Exception(failure);
  }
}

void PolygonBuilding::OptimizedMeshCreation(const Corners& points, bool useGlobalPosition) {
  try {
    Fill(points, useGlobalPosition);
  } catch (const std::invalid_argument&) {
    // Moving corners may meet or cross for a few frames.
  }
}

// Shared by both ways of making the mesh, which differ in how they treat a failure and in texture
// coordinates.
void PolygonBuilding::Fill(const Corners& points, bool use_global_position) {
  m_ChachedPoints.clear();
  for (const auto& point : points)
    m_ChachedPoints.emplace_back(use_global_position ? point->Position() : point->LocalPosition());
  // Triangulated before the mesh is cleared, so an outline that throws leaves the old shape in
  // place.
  const std::vector<Vec2> corners = Triangulate(m_ChachedPoints);
  Mesh& mesh = OwnMesh();
  mesh.Clear();
  for (const Vec2& corner : corners) {
    // Triangles don't share vertices: each corner gets its own, so a four-cornered outline ends up
    // with 6.
    mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
    mesh.vertices.push_back(WithZ(corner, 0));
  }
}

void PolygonBuilding::CreateRoundCorners() {
  constexpr float kPull = 0.6f;
  const size_t count = m_GroundVertexes.size();
  if (count == 0) return;
  int number = 0;
  const auto place = [&](Vec3 position) {
    // Children are numbered as they are made: before, after, then middle. The names therefore
    // don't follow the outline's order.
    const auto point = SceneObject::Create(std::to_string(number++), Owner());
    point->SetPosition(position);
    return point;
  };
  Corners rounded;
  for (size_t i = 0; i < count; ++i) {
    const Vec3 corner = m_GroundVertexes[i]->Position();
    const auto before =
        place(MoveTowards(corner, m_GroundVertexes[(i + count - 1) % count]->Position(), m_Offset));
    const auto after = place(MoveTowards(corner, m_GroundVertexes[(i + 1) % count]->Position(), m_Offset));
    // For a corner at (0, 0) with sides along x and y and an offset of 0.1, the cut's midpoint is
    // (0.05, 0.05) and this point (0.03, 0.03).
    const auto middle = place(Lerp(corner, (before->Position() + after->Position()) / 2.f, kPull));
    rounded.insert(rounded.end(), {before, middle, after});
  }
  // Shifted by one, so the list starts at the first corner's middle point and ends with the point
  // before it. The outline itself is the same ring.
  std::ranges::rotate_copy(rounded, rounded.begin() + 1, std::back_inserter(m_RoundedGroundVertexes));
  CreateContour(m_RoundedGroundVertexes);
}

void PolygonBuilding::CreateContour(const Corners& points) {
  const auto child = SceneObject::Create("Contour", Owner());
  child->SetLocalPosition({0, 0, 0.1f});
  const auto contour = child->AddComponent<LineRendererContours>();
  contour->SetVertices(points);
  contour->CreateContours();
}

void PolygonBuilding::CubicUVMapping() {
  Mesh& mesh = OwnMesh();
  // Six vertices are the two triangles of a four-cornered outline, as Fill makes them.
  if (mesh.vertices.size() != 6)
    return Log::Debug(fmt::format("Mesh must have 4 vertices! {}", mesh.vertices.size()));
  for (Vec2& uv : mesh.uvs) {
    // Sends each coordinate to the nearer edge of the texture: 0.93:0.08 becomes 1:0.
    const Vec2 rounded(RoundToInt(uv.x), RoundToInt(uv.y));
    Log::Debug(fmt::format("Convert {}:{} to {}:{}", uv.x, uv.y, rounded.x, rounded.y));
    uv = rounded;
  }
}

void PolygonBuilding::PlanarUVMapping() {
  StretchTexture(OwnMesh());
  for (const Vec2& uv : OwnMesh().uvs) Log::Debug(fmt::format("{}:{}", uv.x, uv.y));
}

DEFINE_TYPE(CreateCube) {
  FIELD(m_MiroredTriangle);
  OPERATION(CreateMesh);
}

void CreateCube::OnStart() {
  // Listed round the shape from the lower left, the order in which CreateMesh pairs them with
  // texture corners.
  for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)})
    AddPoint(m_GroundVertexes, corner, IconManager::LabelIcon::Gray);
}

void CreateCube::AddPoint(Corners& list, Vec3 position, IconManager::LabelIcon icon) {
  // The name is worked out before the child is added, so the first in an empty list is "1".
  list.push_back(SceneObject::Create(std::to_string(list.size() + 1), Owner()));
  list.back()->SetLocalPosition(position);
  IconManager::SetIcon(*list.back(), icon);
}

void CreateCube::CreateMesh() {
  Mesh quad;
  quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t i = 0; i < quad.uvs.size(); ++i)
    quad.vertices.push_back(m_GroundVertexes.at(i)->Position() - Position());
  // The first choice splits the shape between corners 0 and 2, the second between 1 and 3. Both
  // wind the same way, so the choice doesn't turn the face over.
  quad.triangles = m_MiroredTriangle ? std::vector{0, 2, 1, 0, 3, 2} : std::vector{3, 1, 0, 3, 2, 1};
  // Two triangles in 6 parts each give 72 triangles over 49 points, since the 7 on the diagonal
  // are shared.
  OwnMesh() = Subdivided(quad, 6);
}

}  // namespace game
