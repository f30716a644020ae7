#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "library/library.h"

namespace library {

/// Cuts a small outline into triangles that turn the way it does, by clipping ears. An outline that crosses
/// itself may be left with holes. All triangulators work in the same buffers, so only growth allocates.
class PolygonTriangulator2D {
 public:
  /// The points must outlast it. Their z does not count.
  explicit PolygonTriangulator2D(std::span<const Vec3> points);
  virtual ~PolygonTriangulator2D() = default;

  /// Three point indices to a triangle, valid until the next triangulation.
  std::span<const int> Triangulate();
  virtual std::vector<int> TriangulateCopy();

 private:
  // These take positions in `m_V`.
  int Count() const { return static_cast<int>(m_V.size()); }
  int Previous(int v) const { return (v + Count() - 1) % Count(); }
  int Next(int v) const { return (v + 1) % Count(); }
  /// Twice the area, positive anticlockwise; and its sign.
  float t(int i, int j, int k) const;
  int tv(int i, int j, int k) const;
  /// 1 where the outline turns anticlockwise, else -1.
  int ts(int v) const { return t(Previous(v), v, Next(v)) > 0 ? 1 : -1; }
  /// The lowest corner, which is certainly convex.
  int lv() const;
  bool isConvex(int v) const { return ts(v) == ts(lv()); }
  bool isEmpty(int v) const;
  void Prune(int v) { m_V.erase(m_V.begin() + v); }
  void Emit(int v);
  bool ClipEar();

  std::span<const Vec3> m_Points;
  std::vector<int>& m_Indices;
  std::vector<int>& m_V;  ///< The corners that are left.
};

}  // namespace library
