#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

/// A collider's area in the world: a polygon, concave or not and wound either way, or a disc around one
/// point. Its edge belongs to it.
struct Shape {
  /// Shapes this close touch, so that a thing set down exactly on another stays in contact whatever the
  /// rounding.
  static constexpr float kSkin = 0.005f;

  std::vector<Vec2> points;
  /// A disc's; 0 for a polygon.
  float radius = 0;

  /// False with no points, or with one that is not a finite number. Nothing else may then be asked.
  bool IsValid() const;
  Rect Box() const;
  bool Contains(Vec2 point) const;
  bool Touches(const Shape& other) const;
  /// How far a ray of unit `direction` goes to get here: 0 from inside, and nothing if it misses.
  std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;
};

}  // namespace engine
