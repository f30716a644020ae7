#include "library/util/geometry/polygon_triangulator_2d.h"

#include <numeric>

#include "engine/base/app_wide.h"
#include "library/util/geometry/segments.h"

namespace library {
namespace {

struct SharedBuffers {
  std::vector<int> indices, corners;
};

}  // namespace

PolygonTriangulator2D::PolygonTriangulator2D(std::span<const Vec3> points)
    : m_Points(points), m_Indices(AppWide<SharedBuffers>().indices), m_V(AppWide<SharedBuffers>().corners) {}

std::span<const int> PolygonTriangulator2D::Triangulate() {
  m_Indices.clear();
  m_V.resize(m_Points.size());
  std::iota(m_V.begin(), m_V.end(), 0);
  while (Count() > 3 && ClipEar()) continue;
  if (Count() == 3) Emit(1);
  return m_Indices;
}

std::vector<int> PolygonTriangulator2D::TriangulateCopy() {
  Triangulate();
  return m_Indices;
}

bool PolygonTriangulator2D::ClipEar() {
  for (int v = 0; v < Count(); ++v) {
    if (!isConvex(v) || !isEmpty(v)) continue;
    Emit(v);
    Prune(v);
    return true;
  }
  return false;
}

void PolygonTriangulator2D::Emit(int v) {
  m_Indices.insert(m_Indices.end(), {m_V[Previous(v)], m_V[v], m_V[Next(v)]});
}

float PolygonTriangulator2D::t(int i, int j, int k) const {
  return Segments::PointInTriangleSign(m_Points[m_V[i]], m_Points[m_V[j]], m_Points[m_V[k]]);
}

int PolygonTriangulator2D::tv(int i, int j, int k) const {
  const float area = t(i, j, k);
  return (area > 0) - (area < 0);
}

int PolygonTriangulator2D::lv() const {
  const auto height = [this](int point) { return m_Points[point].y; };
  return static_cast<int>(std::ranges::min_element(m_V, {}, height) - m_V.begin());
}

bool PolygonTriangulator2D::isEmpty(int v) const {
  const int a = Previous(v), c = Next(v), turn = tv(v, a, c);
  for (int i = 0; turn != 0 && i < Count(); ++i) {
    if (i == v || i == a || i == c) continue;
    if (tv(v, a, i) == turn && tv(a, c, i) == turn && tv(c, v, i) == turn) return false;
  }
  return true;
}

}  // namespace library
