/*
 * Turns the input positions into a flat ribbon: it samples a curve, lays a row of vertices across
 * each sampled point and joins neighbouring rows with triangles. `BuildCounts` runs ahead of the
 * other builders, since it sets the buffer sizes and the range of points that they loop over.
 * `BuildCurve` comes next when the shape is stale, as both the vertices and the repeating texture
 * read its results.
 */
#include "library/ui/mesh/line_on_transforms_ex.h"

#include "library/util/geometry/hermite.h"

namespace library {
namespace {

constexpr float kRepeatsPerUnit = 0.1f;

}  // namespace

DEFINE_TYPE(LineOnTransformsEx) {
  FIELD(m_RotateXY);
  FIELD(m_FlipX);
  FIELD(m_FlipY);
  FIELD(m_WrapUvs);
  FIELD(m_UvMul);
  FIELD(m_UvOffset);
  FIELD(m_UvScale);
  FIELD(m_UvLockEnd);
  FIELD(m_UseInputTransformsList);
  FIELD(m_InputTransforms);
  FIELD(m_Tension);
  FIELD(m_Bias);
  FIELD(m_HermitePointsCount);
  FIELD(m_Color);
  FIELD(m_UseAlphaGradient);
  FIELD(m_AlphaCurve);
  FIELD(m_Width);
  FIELD(m_DeformationLimit);
  FIELD(m_WidthChange);
  FIELD(m_WidthSubdivisions);
  FIELD(m_SegmentsFrom);
  FIELD(m_SegmentsTo);
  OPERATION(SetColor);
}

void LineOnTransformsEx::SetColor(Color color) {
  m_Color = color;
  Refresh();
}

std::vector<Handle<SceneObject>> LineOnTransformsEx::GetInputTransforms() const {
  return m_UseInputTransformsList ? m_InputTransforms : Base::GetInputTransforms();
}

auto LineOnTransformsEx::RefreshRunning(AutoRebuildType what) -> Parts {
  if (what == AutoRebuildType::ColorUpdate) return {.colors = m_ColorDifs.Push(m_Color)};
  const bool moved =
      what == AutoRebuildType::InputVertexPositionsUpdate && PrepareInputChangedPositions(false);
  // Only the repeating texture depends on distances along the curve; the stretched one goes by row
  // number and survives a move. Triangles hold indices, which a move does not alter.
  return {.vertices = moved, .uvs = moved && m_WrapUvs};
}

auto LineOnTransformsEx::RefreshPreview() -> Parts {
  const bool inputs_changed = PrepareInputCount();
  const bool moved = PrepareInputChangedPositions(inputs_changed);
  const bool recount =
      m_VCountDifs.Push(m_HermitePointsCount, m_WidthSubdivisions, m_SegmentsFrom, m_SegmentsTo);
  const bool reshape = m_VPosDifs.Push(m_Tension, m_Bias, m_Width, m_WidthChange.keys.size());
  const bool remap =
      m_UvDifs.Push(m_RotateXY, m_FlipX, m_FlipY, m_UvOffset, m_UvMul, m_UvScale, m_WrapUvs, m_UvLockEnd);
  return {.count = inputs_changed || recount,
          .vertices = moved || reshape,
          .uvs = moved || remap,
          .colors = m_ColorDifs.Push(m_Color),
          .triangles = moved || reshape,
          .material = m_MaterialDifs.Push(m_Material)};
}

void LineOnTransformsEx::BuildData(Parts parts) {
  if (!parts.AnyOfTheMesh()) return;
  // The counts can be changed at any time, and the buffers must never lag behind them.
  const size_t vertices_before = m_Container.Vectors.size();
  BuildCounts();
  // Old triangles would point at vertices that no longer exist.
  if (m_Container.Vectors.empty()) return m_Container.Triangles.clear();
  const bool resized = m_Container.Vectors.size() != vertices_before;
  if (parts.vertices || resized) {
    BuildCurve();
    BuildVertices();
  }
  if (parts.colors || resized) BuildColors();
  if (parts.uvs || resized) BuildUvs();
  if (parts.triangles || resized) BuildTriangles();
}

// Five inputs leave two spans; at 10 points each that makes 20 segments and 21 rows, and with one
// subdivision 63 vertices. The check also protects later divisions by the point counts. A range of
// zero segments passes it, giving one row and no triangles.
void LineOnTransformsEx::BuildCounts() {
  const int spans = static_cast<int>(m_Input.size()) - 3;
  m_AllHermitePointsCount = std::max(m_HermitePointsCount, 0) * std::max(spans, 0);
  m_SegmentsCount = std::min(m_SegmentsTo, m_AllHermitePointsCount) - m_SegmentsFrom;
  const bool drawable =
      m_AllHermitePointsCount > 0 && m_SegmentsFrom >= 0 && m_SegmentsCount >= 0 && m_WidthSubdivisions >= 0;
  m_Container.Resize(drawable ? RowSize() * (m_SegmentsCount + 1) : 0);
  m_ResultHermitePointsPositions.resize(m_AllHermitePointsCount + 1);
  distances_.resize(m_AllHermitePointsCount + 1);
}

void LineOnTransformsEx::BuildCurve() {
  auto& points = m_ResultHermitePointsPositions;
  const float step = 1.f / static_cast<float>(m_HermitePointsCount);
  for (int i = 0; i < m_AllHermitePointsCount; ++i) {
    // With 10 points to a span, i = 13 is span 1 at 0.3.
    const auto [span, place] = std::div(i, m_HermitePointsCount);
    points[i] = Hermite::Hermite3D(m_Input, span, step * static_cast<float>(place), m_Tension, m_Bias);
  }
  // The loop stops short of the last span's end, so the closing point is set directly.
  points.back() = m_Input[m_Input.size() - 2];
  // `distances_[0]` is never written and keeps the zero it was created with.
  for (size_t i = 1; i < points.size(); ++i)
    distances_[i] = distances_[i - 1] + Distance2D(points[i - 1], points[i]);
}

// Points to the left of the direction of travel: (1, 0) gives (0, 1). `point` must not be the last
// point of the curve, as the one after it is read.
Vec2 LineOnTransformsEx::NormalAfter(int point) const {
  const Vec2 way = m_ResultHermitePointsPositions[point + 1] - m_ResultHermitePointsPositions[point];
  return Normalized(Vec2(-way.y, way.x));
}

// A corner narrows the ribbon by the cosine of its turn.
Vec2 LineOnTransformsEx::HalfWidthAt(int row) const {
  const int point = m_SegmentsFrom + row;
  const Vec2 before = NormalAfter(std::max(point - 1, 0));
  // The last row may sit on the curve's final point, which has no segment after it.
  if (row == m_SegmentsCount) return before * m_Width;
  const Vec2 after = NormalAfter(point);
  // Coinciding points have no direction; their zero normal would give a cosine of 0 and pinch the
  // ribbon shut, so it counts as no turn. A turn of 60 degrees halves the width.
  const float cosine = before == Vec2() || after == Vec2() ? 1 : Clamp(glm::dot(before, after), -1, 1);
  return Normalized((before + after) * 0.5f) * m_Width * std::min(cosine, m_DeformationLimit);
}

void LineOnTransformsEx::BuildVertices() {
  auto vertex = m_Container.Vectors.begin();
  for (int row = 0; row <= m_SegmentsCount; ++row) {
    const Vec2 center = m_ResultHermitePointsPositions[m_SegmentsFrom + row], half_width = HalfWidthAt(row);
    // With one subdivision the factors are -1, 0 and 1, from the right edge to the left.
    for (int place = 0; place < RowSize(); ++place)
      *vertex++ = {center + half_width * (2 * Across(place) - 1), 0};
  }
}

void LineOnTransformsEx::BuildUvs() {
  const float direction = m_FlipX ? -1 : 1, start = m_FlipY ? 1 : 0;
  auto uv = m_Container.Uvs.begin();
  for (int row = 0; row <= m_SegmentsCount; ++row) {
    // Locking the end makes the distance 0 at the curve's last point, so the texture stays put
    // there when the length changes. Unlocked, at scale 1, a distance of 25 is 2.5 repeats.
    const float distance = distances_[m_SegmentsFrom + row] - (m_UvLockEnd ? distances_.back() : 0);
    // Measured against the whole curve: if 10 of 20 segments are drawn, the share runs from 0 to
    // 0.5.
    const float share = static_cast<float>(row) / static_cast<float>(m_AllHermitePointsCount);
    const float u = m_WrapUvs ? m_UvOffset.x + start + direction * m_UvScale.x * kRepeatsPerUnit * distance
                              : direction * m_UvMul * share;
    for (int place = 0; place < RowSize(); ++place) {
      const float across = m_FlipY ? 1 - Across(place) : Across(place);
      const float v = m_WrapUvs ? across * m_UvScale.y + m_UvOffset.y : across;
      *uv++ = m_RotateXY ? Vec2(v, u) : Vec2(u, v);
    }
  }
}

void LineOnTransformsEx::BuildTriangles() {
  auto& triangles = m_Container.Triangles;
  triangles.clear();
  for (int row = 0; row < m_SegmentsCount; ++row) {
    for (int place = 0; place + 1 < RowSize(); ++place) {
      // With three vertices to a row, row 1 and place 0 give (3, 4, 6) and (4, 7, 6).
      const int here = row * RowSize() + place, ahead = here + RowSize();
      triangles.insert(triangles.end(), {here, here + 1, ahead, here + 1, ahead + 1, ahead});
    }
  }
}

void LineOnTransformsEx::BuildColors() {
  auto& colors = m_Container.Colors;
  for (size_t i = 0; i < colors.size(); ++i) {
    // Runs from 0 at the first vertex to 1 at the last. A row has at least two vertices, so the
    // divisor is never 0.
    const float along = static_cast<float>(i) / static_cast<float>(colors.size() - 1);
    colors[i] = Color32::From(m_UseAlphaGradient ? m_Color.WithAlpha(m_AlphaCurve.Evaluate(along)) : m_Color);
  }
}

}  // namespace library
