/*
 * Tests closed outlines, widened by a radius, against points, rays and each other. AnyEdge walks
 * the outline, and the tests pair it with Encloses, since edges alone would miss what lies wholly
 * inside. Apart from IsValid, everything here needs at least one point, which the index ensures by
 * placing only valid shapes.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace engine {
namespace {

struct Edge {
  Vec2 from, to;
};

/// A disc has one edge, of no length.
template <class Test>
bool AnyEdge(const Shape& shape, Test&& test) {
  // Starting from the last corner closes the outline.
  Vec2 from = shape.points.back();
  for (const Vec2& to : shape.points) {
    if (test(Edge{from, to})) return true;
    from = to;
  }
  return false;
}

// Positive when b points anticlockwise of a.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

bool IsWithin(float reach, Vec2 point, Edge edge) {
  const Vec2 along = edge.to - edge.from;
  const float length_squared = glm::dot(along, along);
  // The clamp keeps the nearest spot on the edge itself; an edge of no length is measured from its
  // one point.
  const float t = length_squared > 0 ? Clamp01(glm::dot(point - edge.from, along) / length_squared) : 0;
  const Vec2 gap = point - (edge.from + along * t);
  return glm::dot(gap, gap) <= reach * reach;
}

/// Whether the ends of `edge` lie on different sides of the line through `line`.
bool Straddles(Edge edge, Edge line) {
  const Vec2 along = line.to - line.from;
  // An end exactly on the line gives 0 and does not count; IsWithin catches that touch in Meet.
  return Cross(along, edge.from - line.from) * Cross(along, edge.to - line.from) < 0;
}

/// Every corner starts one edge, so trying the starts alone covers them all.
bool Meet(float reach, Edge a, Edge b) {
  return IsWithin(reach, a.from, b) || IsWithin(reach, b.from, a) || (Straddles(a, b) && Straddles(b, a));
}

// Counts the edges that a line from the point towards positive x crosses: an odd number means
// inside, whatever the winding. From (1, 1) in a square from 0 to 2, only the right edge counts.
bool Encloses(const Shape& shape, Vec2 point) {
  bool inside = false;
  AnyEdge(shape, [&](Edge edge) {
    // A corner level with the point counts as below it, so two edges that meet there are not
    // miscounted.
    const bool rises = edge.to.y > point.y;
    if (rises != (edge.from.y > point.y) && rises == (Cross(edge.to - edge.from, point - edge.from) > 0)) {
      inside = !inside;
    }
    // False makes AnyEdge go on, as every edge must be counted.
    return false;
  });
  return inside;
}

std::optional<float> RayToDisc(Vec2 to_center, float radius, Vec2 direction) {
  const float ahead = glm::dot(to_center, direction);
  const float aside = Cross(direction, to_center);
  // Shape::RayDistance has already dealt with a start inside, so a centre that is not ahead means
  // a miss.
  if (ahead <= 0 || std::abs(aside) > radius) return std::nullopt;
  // For a centre at (5, 3), radius 5 and direction (1, 0), ahead is 5 and aside 3, so the hit is
  // at 5 - 4 = 1.
  return std::max(0.f, ahead - std::sqrt(radius * radius - aside * aside));
}

/// Both ends are measured from the ray, so that it cannot slip between two edges at their corner.
std::optional<float> RayToEdge(Vec2 to_start, Vec2 to_end, Vec2 direction) {
  const float start_aside = Cross(direction, to_start);
  const float end_aside = Cross(direction, to_end);
  // Equal values mean an edge parallel to the ray, and would divide by zero below. If it lies on
  // the ray, the edges joining it give the hit.
  if (start_aside * end_aside > 0 || start_aside == end_aside) return std::nullopt;
  // Asides of -1 and 3 put the crossing a quarter of the way along the edge.
  const float ahead =
      glm::dot(LerpUnclamped(to_start, to_end, start_aside / (start_aside - end_aside)), direction);
  return ahead >= 0 ? std::optional(ahead) : std::nullopt;
}

}  // namespace

bool Shape::IsValid() const {
  // The sum is not finite if either coordinate is not.
  const auto is_finite = [](Vec2 point) { return std::isfinite(point.x + point.y); };
  return !points.empty() && std::isfinite(radius) && std::ranges::all_of(points, is_finite);
}

Rect Shape::Box() const {
  Vec2 min = points.front();
  Vec2 max = min;
  for (const Vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min - radius, max + radius);
}

bool Shape::Contains(Vec2 point) const {
  return Encloses(*this, point) || AnyEdge(*this, [&](Edge edge) { return IsWithin(radius, point, edge); });
}

bool Shape::Touches(const Shape& other) const {
  // One corner of each is enough: where no edges meet, a shape lies wholly inside the other or
  // wholly outside.
  if (Encloses(*this, other.points.front()) || Encloses(other, points.front())) return true;
  const float reach = radius + other.radius + kSkin;
  return AnyEdge(*this, [&](Edge a) { return AnyEdge(other, [&](Edge b) { return Meet(reach, a, b); }); });
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return 0.f;
  if (points.size() == 1) return RayToDisc(points.front() - origin, radius, direction);
  std::optional<float> nearest;
  AnyEdge(*this, [&](Edge edge) {
    const auto distance = RayToEdge(edge.from - origin, edge.to - origin, direction);
    // A concave outline can be crossed several times, so all edges are tried.
    if (distance && (!nearest || distance < nearest)) nearest = distance;
    return false;
  });
  return nearest;
}

}  // namespace engine
