#pragma once

#include "engine/math/vector.h"
#include "library/library.h"

namespace library {

/// The point of a segment that is nearest to another point.
struct PointSegmentDistanceResult {
  Vec2 Position;
  float Distance = 0;
  float Proc = 0;  ///< Where along the line the other point lies: outside [0, 1] beyond the ends.
};

/// Where two segments cross, if they do.
struct LineSegmentsIntersectionResult {
  Vec2 Position;
  bool Intersects = false;
};

namespace Segments {

/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

PointSegmentDistanceResult PointDistanceToSegment(Vec2 a, Vec2 b, Vec2 point);
/// The same with the distance squared.
PointSegmentDistanceResult PointDistanceToSegmentSqr(Vec2 a, Vec2 b, Vec2 point);
/// The ends count. Parallel segments never cross.
LineSegmentsIntersectionResult SegmentToSegmentIntersection(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2);

/// Twice the triangle's area; positive when its corners run anticlockwise.
inline float PointInTriangleSign(Vec2 p1, Vec2 p2, Vec2 p3) {
  return Cross(p1 - p3, p2 - p3);
}
/// The edges count as inside.
bool PointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c);

}  // namespace Segments
}  // namespace library
