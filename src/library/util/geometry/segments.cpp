#include "library/util/geometry/segments.h"

namespace library::Segments {

PointSegmentDistanceResult PointDistanceToSegmentSqr(Vec2 a, Vec2 b, Vec2 point) {
  const Vec2 way = b - a;
  const float length_squared = glm::dot(way, way);
  const float along = length_squared == 0 ? 0 : glm::dot(way, point - a) / length_squared;
  const Vec2 nearest = along > 1 ? b : Lerp(a, b, along);
  return {nearest, glm::dot(point - nearest, point - nearest), along};
}

PointSegmentDistanceResult PointDistanceToSegment(Vec2 a, Vec2 b, Vec2 point) {
  PointSegmentDistanceResult result = PointDistanceToSegmentSqr(a, b, point);
  result.Distance = std::sqrt(result.Distance);
  return result;
}

LineSegmentsIntersectionResult SegmentToSegmentIntersection(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2) {
  const Vec2 way1 = end1 - start1, way2 = end2 - start2, apart = start1 - start2;
  const float turn = Cross(way1, way2);
  if (turn == 0) return {};
  const float along1 = Cross(way2, apart) / turn, along2 = Cross(way1, apart) / turn;
  if (along1 >= 0 && along1 <= 1 && along2 >= 0 && along2 <= 1) return {start1 + way1 * along1, true};
  return {};
}

bool PointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const auto [least, greatest] = std::minmax(
      {PointInTriangleSign(point, a, b), PointInTriangleSign(point, b, c), PointInTriangleSign(point, c, a)});
  return least >= 0 || greatest <= 0;
}

}  // namespace library::Segments
