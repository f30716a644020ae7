/*
 * Builds a flat polygon mesh from the input positions that the base class reads, with a rim that
 * fades out. Each refresh works out which parts are stale and `BuildData` remakes those, vertices
 * before the texture coordinates computed from them. The vertex, colour and triangle builders
 * share one layout of three equal blocks, so they must change together. A separate tool at the end
 * replaces an object's children with a denser outline.
 */
#include "library/ui/mesh/color_polygon_ex.h"

#include "library/util/extensions/value_exts.h"
#include "library/util/geometry/hermite.h"
#include "library/util/geometry/polygon_triangulator_2d.h"
#include "library/util/geometry/segments.h"

namespace library {

DEFINE_TYPE(ColorPolygonEx) {
  FIELD(m_Color);
  FIELD(m_CCW);
  FIELD(m_Width);
  FIELD(m_GemerateUvs);
  FIELD(m_UvOffset);
  FIELD(m_UvScale);
  FIELD(m_UvType);
  FIELD(m_UseGradient);
  FIELD(m_ColorTo);
  FIELD(m_From);
  FIELD(m_To);
  FIELD(m_UseSpriteImitation);
  FIELD(m_Sprite);
}

void ColorPolygonEx::SetColors(Color from, Color to) {
  m_Color = from;
  m_ColorTo = to;
  Refresh();
}

// A move remakes the vertices alone; triangles, texture coordinates and colours stay as last
// built. Colours are compared with the pair last applied, so moving a gradient end does not
// recolour.
auto ColorPolygonEx::RefreshRunning(AutoRebuildType what) -> Parts {
  if (what == AutoRebuildType::ColorUpdate)
    return {.colors = applied_colors_ != std::pair(m_Color, m_ColorTo)};
  return {.vertices =
              what == AutoRebuildType::InputVertexPositionsUpdate && PrepareInputChangedPositions(false)};
}

auto ColorPolygonEx::RefreshPreview() -> Parts {
  const auto local = [](Handle<SceneObject> end) { return end ? end->LocalPosition() : Vec3(); };
  const bool recount = PrepareInputCount();
  // A changed count has just zeroed the inputs, so `recount` forces all of them to be read again.
  const bool moved = PrepareInputChangedPositions(recount);
  // Each `Push` replaces its stored hash, so it runs into a local; behind an `||` it could be
  // skipped and report an old change later.
  const bool reshape = m_VDifs.Push(m_CCW, m_Width);
  const bool remap = m_UvDifs.Push(m_CCW, m_Width, m_GemerateUvs, m_UvOffset, m_UvScale, m_UvType,
                                   m_UseSpriteImitation, m_Sprite);
  return {.count = recount,
          .vertices = moved || reshape,
          .uvs = moved || remap || m_GemerateUvs || m_UseSpriteImitation,
          .colors =
              m_ColorDifs.Push(m_Color, m_ColorTo, m_UseGradient, m_From, m_To, local(m_From) + local(m_To)),
          .triangles = moved,
          .material = m_MaterialDifs.Push(m_Material, m_UseSpriteImitation, m_Sprite)};
}

void ColorPolygonEx::BuildData(Parts parts) {
  if (parts.count) m_Container.Resize(3 * m_Input.size());
  if (parts.vertices) BuildVertices();
  if (parts.uvs)
    std::ranges::transform(m_Container.Vectors, m_Container.Uvs.begin(), [this](Vec3 v) { return UvOf(v); });
  if (parts.colors) BuildColors();
  if (parts.triangles) BuildTriangles();
  if (parts.material && m_UseSpriteImitation) {
    if (!m_Material) m_Material = std::make_shared<Material>();
    m_Material->texture = m_Sprite;
  }
}

void ColorPolygonEx::BuildVertices() {
  auto& vertices = m_Container.Vectors;
  for (size_t i = 0, count = m_Input.size(); i < count; ++i) {
    // With four corners, corner 1 lands at indices 1, 5 and 9.
    vertices[i] = vertices[count + i] = m_Input[i];
    vertices[2 * count + i] = m_Input[i] + BorderOffset(i);
  }
}

Vec3 ColorPolygonEx::BorderOffset(size_t corner) const {
  const auto towards = [&](size_t other) {
    return Normalized(m_Input[other % m_Input.size()] - m_Input[corner]);
  };
  const Vec3 next = towards(corner + 1), previous = towards(corner + m_Input.size() - 1);
  // The bisector points into a convex corner but out of a reflex one, so the sign turns it
  // outwards in both.
  const float side = (Segments::Cross(next, previous) < 0) == m_CCW ? 1 : -1;
  // Dividing by the sine of half the angle keeps the border evenly wide along the sides: a right
  // angle gives 1.41 times `m_Width`. Neighbours in the same direction give a sine of 0, and the
  // plain width is used.
  const float miter = m_Width / std::sqrt((1 - glm::dot(Vec2(next), Vec2(previous))) * 0.5f);
  return Normalized((next + previous) * 0.5f) * side * (std::isfinite(miter) ? miter : m_Width);
}

Vec2 ColorPolygonEx::UvOf(Vec3 vertex) const {
  if (m_UseSpriteImitation) return Vec2(0.5f);
  if (!m_GemerateUvs) return {};
  const Vec2 chosen(m_UvType == ColorPolygonGenUvType::YZ ? vertex.y : vertex.x,
                    m_UvType == ColorPolygonGenUvType::XY ? vertex.y : vertex.z);
  return chosen * m_UvScale + m_UvOffset;
}

void ColorPolygonEx::BuildColors() {
  const auto local = [this](Handle<SceneObject> end) {
    return end ? Owner().InverseTransformPoint(end->Position()) : Vec3();
  };
  m_FromVector = local(m_From);
  m_ToVector = local(m_To);
  applied_colors_ = {m_Color, m_ColorTo};

  auto& colors = m_Container.Colors;
  for (size_t i = 0, count = m_Input.size(); i < count; ++i) {
    colors[i] = colors[count + i] = colors[2 * count + i] = GetColor(m_Input[i]);
    colors[2 * count + i].a = 0;
  }
}

Color32 ColorPolygonEx::GetColor(Vec3 position) const {
  if (!m_UseGradient || !m_From || !m_To) return Color32::From(m_Color);
  // A quarter of the way along, `t` is 0.25: one part `m_ColorTo` to three parts `m_Color`.
  const float t = VectorExts::InverseLerp(WithZ(position, 0), WithZ(m_FromVector, 0), WithZ(m_ToVector, 0));
  return Color32::From(m_ColorTo * t + m_Color * (1 - t));
}

void ColorPolygonEx::BuildTriangles() {
  const std::span<const int> fill = PolygonTriangulator2D(m_Input).Triangulate();
  auto& triangles = m_Container.Triangles;
  triangles.assign(fill.begin(), fill.end());
  for (int i = 0, count = static_cast<int>(m_Input.size()); i < count; ++i) {
    // The remainder closes the ring: with four corners, i = 3 gives (11, 7, 4) and (11, 4, 8).
    const int next = (i + 1) % count, inner = count, outer = 2 * count;
    triangles.insert(triangles.end(),
                     {outer + i, inner + i, inner + next, outer + i, inner + next, outer + next});
  }
}

DEFINE_TYPE(TransformPolygonRounderEx) {
  OPERATION(Round);
}

// World positions are gathered first, since the curve needs neighbouring corners after the old
// objects are gone. Four corners become children named 0 to 7, the originals at even numbers.
void TransformPolygonRounderEx::Round() {
  std::vector<Vec3> corners;
  for (const Handle<SceneObject>& child : Owner().Children()) {
    corners.push_back(child->Position());
    DestroyImmediate(child);
  }
  for (int i = 0, count = static_cast<int>(corners.size()); i < count; ++i) {
    const Vec3 midway = Hermite::Hermite3DLoop(corners, (i + count - 1) % count, 0.5f, 0.05f, 0.5f);
    SceneObject::Create(std::to_string(2 * i), Owner())->SetPosition(corners[i]);
    SceneObject::Create(std::to_string(2 * i + 1), Owner())->SetPosition(midway);
  }
}

}  // namespace library
