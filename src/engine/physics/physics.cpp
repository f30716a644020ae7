/*
 * Answers rays and picks through one search. FindNearest takes candidates from the index, filters
 * them by layer and owner, and keeps the one for which the caller's measure gives the least. Near
 * first places the colliders noted as changed, so the answers take in moves made since the last
 * step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/layer_rules.h"

namespace engine::Physics {
namespace {

/// Longer than the world, and stands in for "without end".
constexpr float kLongestRay = 1e4f;
constexpr float kSameDepth = 1e-4f;

struct Nearest {
  Collider* collider = nullptr;
  float distance = kInfinity;
};

/// Of the colliders of `mask` around the line between two points, the one that `measure` gives the least for.
template <class Measure>
Nearest FindNearest(Vec2 from, Vec2 to, LayerMask mask, const Measure& measure,
                    const SceneObject* skipped = nullptr) {
  Nearest nearest;
  for (Collider* collider :
       AppWide<ColliderIndex>().Near(Rect::FromCorners(glm::min(from, to), glm::max(from, to)))) {
    if (!mask.Contains(collider->Owner().Layer())) continue;
    if (skipped && collider->Owner().IsWithin(*skipped)) continue;
    // Near returns only colliders with an entry, so ShapeOf is not null here.
    const std::optional<float> distance = measure(*ColliderIndex::ShapeOf(*collider), collider->Position().z);
    if (!distance) continue;
    // Without this the winner of a tie would hang on the order in which the tree lists them.
    const bool wins_tie = nearest.collider && distance == nearest.distance &&
                          collider->Id().serial > nearest.collider->Id().serial;
    if (distance < nearest.distance || wins_tie) nearest = {collider, *distance};
  }
  return nearest;
}

}  // namespace

RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask, const SceneObject* skipped) {
  direction = Normalized(direction);
  // An endless length times a direction component of 0 would be NaN, and the box to search must be
  // finite.
  const Vec2 end = origin + direction * std::min(length, kLongestRay);
  const auto [collider, distance] = FindNearest(
      origin, end, mask, [&](const Shape& shape, float) { return shape.RayDistance(origin, direction); },
      skipped);
  // The shapes measure without regard to length, and the box also takes in colliders off the ray
  // or past its end. If the nearest is too far, so are the rest.
  if (!collider || distance > length) return {};
  return {collider, origin + direction * distance, distance};
}

RayHit Pick(Vec2 point) {
  const auto depth_there = [&](const Shape& shape, float z) {
    // The depth serves as the distance, so the smallest z wins.
    return shape.Contains(point) ? std::optional(z) : std::nullopt;
  };
  Collider* collider = FindNearest(point, point, AppWide<LayerRules>().Pickable(), depth_there).collider;
  return collider ? RayHit{collider, point} : RayHit();
}

RayHit Pierce(Vec3 origin, Vec3 direction) {
  direction = Normalized(direction);
  // Such a ray stays at one depth and would divide by zero below.
  if (direction.z == 0) return {};
  const auto way_there = [&](const Shape& shape, float z) {
    // From z -10 to a collider at z 0, a direction with z 0.5 takes a distance of 20.
    const float distance = (z - origin.z) / direction.z;
    const bool ahead = distance > 0 && std::abs(z - origin.z) > kSameDepth;
    return ahead && shape.Contains(origin + direction * distance) ? std::optional(distance) : std::nullopt;
  };
  const auto [collider, distance] =
      FindNearest(origin, origin + direction * kLongestRay, AppWide<LayerRules>().Pickable(), way_there);
  return collider ? RayHit{collider, origin + direction * distance, distance} : RayHit();
}

}  // namespace engine::Physics
