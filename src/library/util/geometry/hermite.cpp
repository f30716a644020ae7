#include "library/util/geometry/hermite.h"

#include <stdexcept>

namespace library::Hermite {
namespace {

/// `needed` points must be there from `offset` on; beyond the end they start again.
template <class Point>
Point Through(std::span<const Point> points, int offset, int needed, float mu, float tension, float bias) {
  if (offset < 0 || offset > std::ssize(points) - needed) throw std::out_of_range("Hermite: too few points");
  const auto at = [&](int step) { return points[(offset + step) % points.size()]; };
  return Hermite0123(at(0), at(1), at(2), at(3), mu, tension, bias);
}

}  // namespace

Vec3 Hermite2D(std::span<const Vec2> points, int offset, float mu, float tension, float bias) {
  return {Through(points, offset, 4, mu, tension, bias), 0};
}

Vec3 Hermite3D(std::span<const Vec3> points, int offset, float mu, float tension, float bias) {
  return Through(points, offset, 4, mu, tension, bias);
}

Vec3 Hermite3DLoop(std::span<const Vec3> points, int offset, float mu, float tension, float bias) {
  return Through(points, offset, 1, mu, tension, bias);
}

}  // namespace library::Hermite
